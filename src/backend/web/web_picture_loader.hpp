#pragma once

#include <string>

namespace engine {

class Assets;

// The browser build's world pictures arrive after the first frame: no screen shows them before
// the worlds page, and they are the largest part of the content. The page's file system starts
// with a fully transparent picture of the same size in each one's place (so content loads, and
// a screen that shows one early shows nothing there), and `list` names them, one path a line.
// Fetch has the page fetch each file beside it; Poll writes each arrived file over its stand-in
// and has the sprite made from it read it again (Sprite::Reload), so it is drawn from then on.
// A picture that cannot be fetched stays transparent, with one warning naming it.
class WebPictureLoader {
  public:
    // `root` is the content folder as the game names it ("/content"), whose picture sprites
    // content names after the file's path within it.
    WebPictureLoader(Assets& assets, std::string root, std::string list);

    void Fetch();
    // True when a picture was read again (the next frame shows it).
    bool Poll();

  private:
    void Reload(const std::string& path);

    Assets& assets_;
    std::string root_;
    std::string list_;
    bool fetching_ = false;
};

}  // namespace engine
