#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Checks on an Ogg stream's pages made before the Vorbis decoder sees it: the decoder trusts
// what the headers claim, so what it cannot survive is refused here first.

// The first `count` packets of an Ogg stream, joined from their pages; fewer when the pages are
// cut short or damaged. Reads at most `limit` bytes of packet data.
std::vector<std::string> FirstOggPackets(const unsigned char* bytes, size_t size, size_t count,
                                         size_t limit);

// Whether the comment header's counts fit in the header itself: the decoder trusts them, and a
// count it cannot make room for brings it down while it gives up.
bool CommentHeaderFits(const std::string& packet);

// What is wrong with the pages as a whole ("" when nothing): every page must be complete and the
// last one marked as the stream's end, or the stream was cut short.
std::string OggPagesProblem(const unsigned char* bytes, size_t size);

}  // namespace engine
