/*
 * Checks the widget, audio, picture and interface components on small scenes built in code. Apart
 * from the material test, each test makes its own Engine, adds components to objects and then
 * reads their state or what their listeners have gathered in local variables. Time passes only
 * through engine.frame, and the frame counts take kFrame as a sixtieth of a second, so 60 calls
 * make one second. AreaListener serves the two trigger area tests, where it notes the overlaps
 * reported to the pointer's object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/audio/Audio.h"
#include "engine/render/Components.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TriggerArea2D.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"

using namespace engine;
using namespace enginetest;

namespace {

// The two refusals are tested apart: interactable is switched back on before the object is
// deactivated, so the last press can fail only because of the inactive object. A refused press
// returns false and doesn't reach the listener.
TEST(Widgets, ButtonPressesOnlyWhenItAcceptsInput) {
    Engine engine;
    auto& button = engine.createObject("Button").addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    EXPECT_TRUE(button.press());
    button.interactable = false;
    EXPECT_FALSE(button.press());
    button.interactable = true;
    button.gameObject().setActive(false);
    EXPECT_FALSE(button.press());
    EXPECT_EQ(clicks, 1);
}

// 75 is clamped to 60 and heard; setting 60 again changes nothing and stays silent; 9.4 is rounded
// to 9 and heard; 20 is stored without a call. Hence two values heard but a final value of 20.
TEST(Widgets, SliderClampsRoundsAndNotifiesOnlyOnChange) {
    Engine engine;
    auto& slider = engine.createObject("Slider").addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 60;
    std::vector<float> heard;
    slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    slider.setValue(75);
    slider.setValue(60);
    slider.wholeNumbers = true;
    slider.setValue(9.4f);
    slider.setValueWithoutNotify(20);
    EXPECT_THAT(heard, ::testing::ElementsAre(60.0f, 9.0f));
    EXPECT_EQ(slider.value(), 20.0f);
}

// Each change carries the text so far, not the single character. With a limit of 4 the remaining
// "rick" is dropped without further changes, and the end of the edit reports the text that was
// kept.
TEST(Widgets, TypingFiresAChangePerCharacterAndHoldsTheLimit) {
    Engine engine;
    auto& field = engine.createObject("Field").addComponent<InputField>();
    field.characterLimit = 4;
    std::vector<std::string> changes;
    std::string ended;
    field.onValueChanged.addListener([&](const std::string& s) { changes.push_back(s); });
    field.onEndEdit.addListener([&](const std::string& s) { ended = s; });
    field.type("Maverick");
    EXPECT_THAT(changes, ::testing::ElementsAre("M", "Ma", "Mav", "Mave"));
    EXPECT_EQ(ended, "Mave");
}

TEST(Audio, LoopingSourceThatPlaysOnAwakePlaysWhileItsObjectIsActive) {
    Engine engine;
    GameObject& go = engine.createObject("Music");
    {
        // Clip and loop are set before the batch closes, so that they are in place when the source
        // wakes and starts by itself. The reference ends with the block, which is why the source
        // is fetched again below.
        Engine::Batch batch(engine);
        auto& s = go.addComponent<AudioSource>();
        s.clip = makeClip("menuLoop", 4.0f);
        s.loop = true;
    }
    auto* source = go.getComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    // 600 frames are ten seconds, two and a half times the clip's length, so a source still
    // playing must have looped.
    for (int i = 0; i < 600; ++i) engine.frame(kFrame);
    EXPECT_TRUE(source->isPlaying());
    go.setActive(false);
    EXPECT_FALSE(source->isPlaying());
    go.setActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST(Audio, ClipEndsAfterItsLengthInRealTimeAndListenerPauseHoldsIt) {
    Engine engine;
    auto& s = engine.createObject("Sfx").addComponent<AudioSource>();
    s.clip = makeClip("click", 0.5f);
    s.play();
    Time::setTimeScale(0.0f);  // sound keeps time while the game is paused
    AudioListener::setPause(true);
    // One second passes, twice the length of the clip, and the source still counts as playing
    // though it can't be heard: the listener's pause holds its position.
    for (int i = 0; i < 60; ++i) engine.frame(kFrame);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FALSE(s.audible());
    AudioListener::setPause(false);
    // 31 frames are about 0.517 s, just over the clip's 0.5 s. The time scale is still 0, so the
    // clip can only have ended by real time.
    for (int i = 0; i < 31; ++i) engine.frame(kFrame);
    EXPECT_FALSE(s.isPlaying());
}

// A one-shot brings its own clip, so the source's clip stays unset. The source is recorded by its
// path from the root, and the size is asserted first because shots[0] needs an entry.
TEST(Audio, OneShotsAreRecordedWithClipAndSource) {
    Engine engine;
    GameObject& parent = engine.createObject("Sound");
    auto& s = engine.createObject("Ui", &parent).addComponent<AudioSource>();
    s.playOneShot(makeClip("coin"), 0.5f);
    const auto& shots = AudioMixer::of(engine).oneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "coin");
    EXPECT_EQ(shots[0].source, "Sound/Ui");
    EXPECT_EQ(shots[0].volumeScale, 0.5f);
}

// The video runs without a call to play. 59 frames fall just short of its one second; five more
// take it past the end, where the listener is called once and playing stops.
TEST(Pictures, VideoTellsItsListenersWhenTheClipEnds) {
    Engine engine;
    auto& video = engine.createObject("Video").addComponent<VideoPlayer>();
    video.length = 1.0f;
    int ended = 0;
    video.loopPointReached.addListener([&](VideoPlayer&) { ++ended; });
    for (int i = 0; i < 59; ++i) engine.frame(kFrame);
    EXPECT_EQ(ended, 0);
    for (int i = 0; i < 5; ++i) engine.frame(kFrame);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(video.isPlaying());
}

// The offset set under the name "_MainTex" is the one read from mainTextureOffset. A texture name
// that was not set gives null instead of an error.
TEST(Pictures, MaterialsCarryNamedTexturesAndOffsets) {
    auto m = std::make_shared<Material>("airport");
    auto t = std::make_shared<Texture>(Texture{"snowTex"});
    m->setTexture("_DetailAlbedoMap", t);
    m->setMainTexture(t);
    m->setTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(m->getTexture("_DetailAlbedoMap"), t);
    EXPECT_EQ(m->mainTexture(), t);
    EXPECT_EQ(m->getTexture("_EmissionMap"), nullptr);
    EXPECT_EQ(m->mainTextureOffset, glm::vec2(0.5f, 0));
}

TEST(Pictures, MainCameraIsTheActiveOneWithTheHighestDepth) {
    Engine engine;
    auto& a = engine.createObject("A").addComponent<Camera>();
    auto& b = engine.createObject("B").addComponent<Camera>();
    b.depth = 1;
    EXPECT_EQ(Camera::main(), &b);
    b.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &a);

    // Equal depths: the first in the hierarchy, whichever was enabled last.
    auto& parent = engine.createObject("Parent");
    auto& early = engine.createObject("Early", &parent).addComponent<Camera>();
    early.depth = 2;
    // Switching early off and on again around the creation of late makes late the one enabled
    // first, so a choice by order of enabling would pick the wrong camera.
    early.setEnabled(false);
    auto& late = engine.createObject("Late", &parent).addComponent<Camera>();
    late.depth = 2;
    early.setEnabled(true);
    EXPECT_EQ(Camera::main(), &early);
    // A frame runs after destroy so that the removal has taken effect before the main camera is
    // asked for again.
    engine.destroy(early.gameObject());
    engine.frame(0.02);
    EXPECT_EQ(Camera::main(), &late);
    late.setEnabled(false);
    b.gameObject().setActive(true);
    EXPECT_EQ(Camera::main(), &b);
}

// Keeps the reports in the order they arrive, as "enter NAME" or "exit NAME", where NAME belongs
// to the other area and not to the listener's own object.
class AreaListener : public Script<AreaListener> {
  public:
    static constexpr std::string_view typeName = "AreaListener";
    std::vector<std::string> heard;
    void onTriggerEnter2D(TriggerArea2D& other) override {
        heard.push_back("enter " + other.name());
    }
    void onTriggerExit2D(TriggerArea2D& other) override { heard.push_back("exit " + other.name()); }
};

TEST(Interface, TriggerAreasReportEnterAndExitOncePerOverlap) {
    Engine engine;
    GameObject& pointer = engine.createObject("Pointer");
    pointer.addComponent<TriggerArea2D>().size = {10, 10};
    auto& listener = pointer.addComponent<AreaListener>();
    GameObject& card = engine.createObject("Card");
    auto& area = card.addComponent<TriggerArea2D>();
    area.isTrigger = false;
    area.size = {10, 10};
    card.transform().setPosition({100, 0, 0});
    // Both areas are 10 wide, so they overlap at 5, 0 and -5 but not at 100 or -100. Three
    // positions with three frames each must still give a single enter and a single exit. The card
    // is no trigger itself, yet the pointer's listener hears of it.
    for (float x : {100.0f, 5.0f, 0.0f, -5.0f, -100.0f}) {
        card.transform().setPosition({x, 0, 0});
        for (int i = 0; i < 3; ++i) engine.frame(kFrame);
    }
    EXPECT_THAT(listener.heard, ::testing::ElementsAre("enter Card", "exit Card"));
}

// A strip of cards in a scroll view passes a fixed pointer as the view scrolls: each card's
// area is where the interface draws it.
TEST(Interface, TriggerAreasOnAScrollingStripMoveWithIt) {
    Engine engine;
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>().stretch();
    GameObject& view = engine.createObject("View", &canvas);
    auto& viewRect = view.addComponent<RectTransform>();
    viewRect.sizeDelta = {400, 100};
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.vertical = false;
    // 0 shows the left end of the strip and 1 the right end; the strip is 1000 wide in a view of
    // 400, which leaves 600 to scroll.
    scroll.normalizedPosition = {0, 0};
    GameObject& strip = engine.createObject("Strip", &view);
    auto& stripRect = strip.addComponent<RectTransform>();
    stripRect.anchorAt({0.0f, 0.5f});
    stripRect.sizeDelta = {1000, 100};
    scroll.content = strip;
    for (int i = 0; i < 10; ++i) {
        GameObject& card = engine.createObject("Card" + std::to_string(i), &strip);
        auto& r = card.addComponent<RectTransform>();
        r.anchorAt({0.0f, 0.5f});
        // Cards 90 wide at steps of 100 leave gaps of 10, wider than the pointer's 4, so the
        // pointer can't touch two cards at once. Scrolling by 600 is six steps, from card 2 to
        // card 8.
        r.anchoredPosition = {100.0f * static_cast<float>(i) + 5.0f, 0};
        r.sizeDelta = {90, 90};
        card.addComponent<TriggerArea2D>().isTrigger = false;
    }
    GameObject& pointer = engine.createObject("Pointer", &view);
    auto& pointerRect = pointer.addComponent<RectTransform>();
    pointerRect.anchoredPosition = {50, 0};  // 250 from the view's left edge
    pointerRect.sizeDelta = {4, 100};
    pointer.addComponent<TriggerArea2D>();
    auto& listener = pointer.addComponent<AreaListener>();

    for (int i = 0; i < 3; ++i) engine.frame(kFrame);  // overlaps are seen in fixed steps
    EXPECT_THAT(listener.heard, ::testing::ElementsAre("enter Card2"));
    // Scrolled to the end: the strip has moved 600 to the left, card 8 is under the pointer.
    scroll.normalizedPosition.x = 1.0f;
    // The strip jumps instead of sliding, so cards 3 to 7 are not reported. The enter of the new
    // card comes before the exit of the old one, and ElementsAre holds the listener to that order.
    for (int i = 0; i < 3; ++i) engine.frame(kFrame);
    EXPECT_THAT(listener.heard, ::testing::ElementsAre("enter Card2", "enter Card8", "exit Card2"));
    // Where the interface draws it.
    UiLayout layout;
    // The layout is built separately here, so the card's trigger area is checked against the
    // rectangle the interface computes and not against numbers worked out by hand. Only the corner
    // is compared, not the size.
    layout.build(engine, {1920, 1080});
    const GameObject& card8 = strip.child(8);
    const Rect drawn = layout.elements()[static_cast<std::size_t>(layout.indexOf(&card8))].rect;
    const Rect area = card8.getComponent<TriggerArea2D>()->area();
    EXPECT_FLOAT_EQ(area.x, drawn.x);
    EXPECT_FLOAT_EQ(area.y, drawn.y);
}

TEST(Interface, YoyoTweenGoesThereAndBack) {
    Engine engine;
    GameObject& go = engine.createObject("Hint");
    {
        Engine::Batch batch(engine);
        auto& t = go.addComponent<Tween>();
        t.kind = TweenKind::Scale;
        t.from = glm::vec3(1.0f);
        t.to = glm::vec3(2.0f);
        t.duration = 1.0f;
    }
    // The first second goes from 1 to 2 and the next one back to 1; the tolerance allows for the
    // tween being sampled once a frame.
    for (int i = 0; i < 60; ++i) engine.frame(kFrame);
    EXPECT_NEAR(go.transform().localScale().x, 2.0f, 0.01f);
    for (int i = 0; i < 60; ++i) engine.frame(kFrame);
    EXPECT_NEAR(go.transform().localScale().x, 1.0f, 0.01f);
    // Rewinding also stops the tween, which would otherwise still be going back and forth.
    go.getComponent<Tween>()->rewind();
    EXPECT_FALSE(go.getComponent<Tween>()->isPlaying());
}

}  // namespace
