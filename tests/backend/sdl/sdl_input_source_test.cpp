/*
 * Exercises the translation of SDL events into the game's own input events. The first tests pass
 * hand-made SDL events straight to Handle, while the gamepad tests drive a virtual controller
 * whose events travel through SDL's real queue before Handle gets them. Either way the results
 * gather inside the source until Drain polls them out, so each check sees just what has happened
 * since the previous drain. The source also remembers held keys, fingers and triggers between
 * events, which makes the order of the calls in a test part of what it checks.
 */
#include "backend/sdl/sdl_input_source.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/log.hpp"

namespace engine {
namespace {

// Fills in the keycode alone; scancode and modifiers stay zero, so a mapping that relied on them
// would fail here.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

// Motion and button data are separate members of the SDL_Event union, so the type decides which
// one is written; for motion, `button` is ignored. `which` stays 0, which is not
// SDL_TOUCH_MOUSEID, so the event counts as a real mouse unless a test changes it.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button;
    }
    return e;
}

// Finger coordinates are fractions of the window, 0 to 1 with y growing downwards, unlike the
// whole window units that Mouse takes.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

std::vector<InputEvent> Drain(SdlInputSource& source) {
    std::vector<InputEvent> events;
    source.Poll(events);
    return events;
}

// A 540 x 960 window drawn at twice its size (a HiDPI screen).
SdlInputSource::Geometry HiDpi() {
    return {540, 960, 1080, 1920};
}

TEST(SdlInput, KeysTheGameReads) {
    // Left and right variants fold into one key, as do Return and the keypad's Enter. Caps Lock
    // stands for the keys without a mapping, which must give None.
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_e, Key::E},           {SDLK_a, Key::A},
        {SDLK_z, Key::Z},           {SDLK_0, Key::Digit0},
        {SDLK_9, Key::Digit9},      {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},       {SDLK_UP, Key::UpArrow},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_LSHIFT, Key::Shift},
        {SDLK_RCTRL, Key::Control}, {SDLK_CAPSLOCK, Key::None},
    };
    for (auto [code, key] : cases) EXPECT_EQ(KeyFromSdl(code), key) << SDL_GetKeyName(code);
}

TEST(SdlInput, GamepadShouldersAndTriggersAreTheFourMoveKeys) {
    // Right hand turns the red pawn (E forward, D backward), left hand the blue one (Q, A).
    EXPECT_EQ(KeyFromPadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), Key::E);
    EXPECT_EQ(KeyFromPadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), Key::D);
    EXPECT_EQ(KeyFromPadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), Key::Q);
    EXPECT_EQ(KeyFromPadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), Key::A);
    EXPECT_EQ(KeyFromPadButton(SDL_CONTROLLER_BUTTON_RIGHTSTICK), Key::None);
    EXPECT_EQ(KeyFromPadAxis(SDL_CONTROLLER_AXIS_LEFTX), Key::None);
}

TEST(SdlInput, TheDpadAAndBWorkTheMenusLikeArrowsEnterAndEscape) {
    const std::pair<SDL_GameControllerButton, Key> cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::UpArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::DownArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::LeftArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::RightArrow},
        {SDL_CONTROLLER_BUTTON_A, Key::Enter},
        {SDL_CONTROLLER_BUTTON_B, Key::Escape},
        // X undoes like Z, Back asks for a hint like H.
        {SDL_CONTROLLER_BUTTON_X, Key::Z},
        {SDL_CONTROLLER_BUTTON_BACK, Key::H},
    };
    for (auto [button, key] : cases) EXPECT_EQ(KeyFromPadButton(button), key) << KeyName(key);
}

TEST(SdlInput, KeyRepeatsAndUnknownKeysAreIgnored) {
    SdlInputSource source;
    source.Handle(KeyEvent(SDL_KEYDOWN, SDLK_e));
    source.Handle(KeyEvent(SDL_KEYDOWN, SDLK_e, true));
    source.Handle(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK));
    source.Handle(KeyEvent(SDL_KEYUP, SDLK_e));
    source.Handle(KeyEvent(SDL_KEYUP, SDLK_q));  // never went down
    auto events = Drain(source);
    // Five events go in and two come out: the repeat, the unmapped Caps Lock and the Q release
    // without a press each leave nothing behind.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].key, Key::E);
    EXPECT_EQ(events[1].type, InputEvent::Type::KeyUp);
    EXPECT_TRUE(Drain(source).empty());
}

TEST(SdlInput, MouseIsThePointerInDrawablePixelsFromTheBottomLeft) {
    SdlInputSource source;
    source.SetGeometry(HiDpi());
    EXPECT_EQ(source.screenSize().width, 1080);
    EXPECT_EQ(source.screenSize().height, 1920);
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    // Only the left button is the pointer; this press must add no event.
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    source.Handle(Mouse(SDL_MOUSEMOTION, 30, 40));
    source.Handle(Mouse(SDL_MOUSEBUTTONUP, 30, 960));
    auto events = Drain(source);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    // Window to drawable doubles both values, then y is flipped: x = 10 * 2 = 20, y = 1920 - 20 *
    // 2 = 1880.
    EXPECT_EQ(events[0].position, (Vec2{20, 1880}));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[1].position, (Vec2{60, 1840}));
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerUp);
    // Window y 960 is the bottom edge, so 1920 - 960 * 2 = 0.
    EXPECT_EQ(events[2].position, (Vec2{60, 0}));
}

// The pointer's events say whether the mouse made them or a touch screen's first finger, which
// SDL reports as the mouse too; keys come from the keyboard.
TEST(SdlInput, EventsSayWhichDeviceMadeThem) {
    SdlInputSource source;
    source.SetGeometry(HiDpi());
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    source.Handle(Mouse(SDL_MOUSEBUTTONUP, 10, 20));
    SDL_Event touched = Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    touched.button.which = SDL_TOUCH_MOUSEID;
    source.Handle(touched);
    SDL_Event moved = Mouse(SDL_MOUSEMOTION, 12, 22);
    // Motion events carry their own `which`, so the touch mark has to be recognised there as well
    // as on button events.
    moved.motion.which = SDL_TOUCH_MOUSEID;
    source.Handle(moved);
    source.Handle(KeyEvent(SDL_KEYDOWN, SDLK_e));
    std::vector<InputDevice> devices;
    for (const InputEvent& e : Drain(source)) devices.push_back(e.device);
    EXPECT_EQ(devices,
              (std::vector<InputDevice>{InputDevice::Mouse, InputDevice::Mouse, InputDevice::Touch,
                                        InputDevice::Touch, InputDevice::Keyboard}));
}

TEST(SdlInput, FurtherFingersAreTouchesTheFirstIsLeftToTheMouse) {
    SdlInputSource source;
    source.SetGeometry(HiDpi());
    source.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));  // SDL reports it as the mouse too
    // While finger 7 is still down this is the second finger. It lands at x = 0.25 * 1080 = 270
    // and y = (1 - 0.75) * 1920 = 480.
    source.Handle(Finger(SDL_FINGERDOWN, 8, 0.25f, 0.75f));
    source.Handle(Finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f));
    source.Handle(Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f));
    source.Handle(Finger(SDL_FINGERUP, 8, 0.5f, 0.5f));
    source.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    auto events = Drain(source);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEvent::Type::TouchDown);
    // Fingers are numbered by the game's own count, not by SDL's id, which is 8 here.
    EXPECT_EQ(events[0].fingerId, 1);
    EXPECT_EQ(events[0].position, (Vec2{270, 480}));
    EXPECT_EQ(events[1].type, InputEvent::Type::TouchMove);
    EXPECT_EQ(events[2].type, InputEvent::Type::TouchUp);
    EXPECT_EQ(events[2].fingerId, 1);
    // With every finger up, the next second finger is touch 1 again.
    source.Handle(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f));
    source.Handle(Finger(SDL_FINGERDOWN, 10, 0.2f, 0.2f));
    events = Drain(source);
    // Finger 9 is the first one now and left to the mouse, so only finger 10 gives an event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].fingerId, 1);
}

TEST(SdlInput, LosingFocusLetsGoOfEverything) {
    SdlInputSource source;
    source.Handle(KeyEvent(SDL_KEYDOWN, SDLK_e));
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));
    source.Handle(FocusLost());
    // The ups that arrive once focus is back belong to presses already ended.
    source.Handle(KeyEvent(SDL_KEYUP, SDLK_e));
    source.Handle(Mouse(SDL_MOUSEBUTTONUP, 1, 1));
    auto events = Drain(source);
    // The key press, the pointer press and one LostFocus: that single event ends both presses,
    // with no separate ups before or after it.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].type, InputEvent::Type::LostFocus);
    // A new press goes down again.
    source.Handle(KeyEvent(SDL_KEYDOWN, SDLK_e));
    events = Drain(source);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
}

// A virtual gamepad, plugged in and out through SDL as a real one would be.
struct GamepadTest : ::testing::Test {
    SdlInputSource source;
    // SDL's device index, or -1 while no pad is attached; TearDown relies on this to know whether
    // there is one to detach.
    int device = -1;
    // Borrowed, not opened here: SDL finds a joystick by instance id only once somebody has opened
    // it, so the lookup must follow the Pump that lets `source` connect the pad.
    SDL_Joystick* joystick = nullptr;

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // With as many axes and buttons as SDL's controller enums have, an enum value can serve
        // directly as the index in Button and Trigger.
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        Pump();
        ASSERT_EQ(source.gamepadCount(), 1);
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_TRUE(joystick);
    }
    // Also runs when an assertion in SetUp failed, hence the check on `device`. Pumping after the
    // detach lets `source` handle the removal while SDL is still running.
    void TearDown() override {
        if (device >= 0 && SDL_JoystickIsVirtual(device)) SDL_JoystickDetachVirtual(device);
        Pump();
        SDL_Quit();
    }
    // The update turns the values set on the virtual pad into SDL events, and the loop hands them
    // to `source`. It reads only the current values, so a press and release without a Pump between
    // them could go unseen; Button and Trigger therefore pump after every change.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) source.Handle(e);
    }
    std::vector<InputDevice> devices;  // of every event Keys() read

    void Button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down);
        Pump();
    }
    // value: -32768 (released) .. 32767 (fully pressed); SDL maps it to the trigger's 0..32767.
    void Trigger(SDL_GameControllerAxis axis, int value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, Sint16(value));
        Pump();
    }
    // Empties the source as it reads, so calling it and ignoring the result discards earlier
    // events. `devices` keeps growing across calls.
    std::vector<std::pair<InputEvent::Type, Key>> Keys() {
        std::vector<std::pair<InputEvent::Type, Key>> out;
        for (const InputEvent& e : Drain(source)) {
            out.emplace_back(e.type, e.key);
            devices.push_back(e.device);
        }
        return out;
    }
};

using Down = std::pair<InputEvent::Type, Key>;
constexpr auto kDown = InputEvent::Type::KeyDown;
constexpr auto kUp = InputEvent::Type::KeyUp;

TEST_F(GamepadTest, ShouldersAndTriggersPressTheMoveKeys) {
    Keys();  // whatever connecting the pad reported
    Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    Button(SDL_CONTROLLER_BUTTON_RIGHTSTICK, true);
    EXPECT_EQ(Keys(), (std::vector<Down>{{kDown, Key::E}, {kUp, Key::E}, {kDown, Key::Q}}));

    // Triggers press past half their travel and release below a third, without chatter.
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -20000);  // about 20 % pressed
    EXPECT_TRUE(Keys().empty());
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000);  // about 80 %
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);      // 50 %: still held
    // One press and no release: half travel lies between the two thresholds, where the trigger
    // keeps its last state.
    EXPECT_EQ(Keys(), (std::vector<Down>{{kDown, Key::D}}));
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_EQ(Keys(), (std::vector<Down>{{kUp, Key::D}, {kDown, Key::A}}));
    // Compares with an equally long list of Gamepad entries, so one event from another device is
    // enough to fail.
    EXPECT_EQ(devices, std::vector<InputDevice>(devices.size(), InputDevice::Gamepad))
        << "the pad's keys come from a gamepad";
}

TEST_F(GamepadTest, SticksPushedUpOrPulledDownPressTheMoveKeysStartAndYActOnTheScene) {
    Keys();
    // Up is negative on SDL's y axes. 30000 / 32768 is about 0.92, past the half needed to press;
    // the 12000 that follows is about 0.37, still above the third that releases.
    Trigger(SDL_CONTROLLER_AXIS_RIGHTY, -30000);  // right stick up
    Trigger(SDL_CONTROLLER_AXIS_RIGHTY, -12000);  // still past a third: held
    Trigger(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    Trigger(SDL_CONTROLLER_AXIS_LEFTY, 30000);   // left stick down
    // One jump from down to up must both press Q and release A; the expected list has the new
    // press first.
    Trigger(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // straight through to up
    Trigger(SDL_CONTROLLER_AXIS_LEFTX, 32767);   // sideways: nothing
    EXPECT_EQ(
        Keys(),
        (std::vector<Down>{
            {kDown, Key::E}, {kUp, Key::E}, {kDown, Key::A}, {kDown, Key::Q}, {kUp, Key::A}}));
    Button(SDL_CONTROLLER_BUTTON_Y, true);
    Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(Keys(), (std::vector<Down>{{kDown, Key::R}, {kDown, Key::Escape}}));
}

TEST_F(GamepadTest, KeyboardAndPadHoldingTheSameKeyReleaseItOnce) {
    Keys();
    source.Handle(KeyEvent(SDL_KEYDOWN, SDLK_e));
    // E now has two holders. The second press adds no event, and the keyboard's release stays
    // silent while the shoulder is still down.
    Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    source.Handle(KeyEvent(SDL_KEYUP, SDLK_e));
    EXPECT_EQ(Keys(), (std::vector<Down>{{kDown, Key::E}}));
    Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    EXPECT_EQ(Keys(), (std::vector<Down>{{kUp, Key::E}}));
}

TEST_F(GamepadTest, UnpluggingLetsGoOfItsKeysAndPluggingInAgainWorks) {
    // Starts after SetUp has already connected a pad, so the count of connections at the end
    // covers only the second plugging in.
    LogCapture log;
    Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Keys();
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    // The old index is no longer valid, and TearDown must not detach it again.
    device = -1;
    Pump();
    EXPECT_EQ(source.gamepadCount(), 0);
    auto released = Keys();
    // Q from the shoulder and D from the trigger; the order of the two releases is left open.
    EXPECT_EQ(released.size(), 2u);
    for (auto [type, key] : released) EXPECT_EQ(type, kUp);

    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    EXPECT_EQ(source.gamepadCount(), 1);
    // The earlier pointer belonged to the removed pad, so it has to be looked up again before
    // Button uses it.
    joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_EQ(Keys(), (std::vector<Down>{{kDown, Key::E}}));
    EXPECT_TRUE(log.Contains("gamepad disconnected: Virtual Controller"));
    EXPECT_EQ(log.Count("gamepad connected: Virtual Controller"), 1u);
}

}  // namespace
}  // namespace engine
