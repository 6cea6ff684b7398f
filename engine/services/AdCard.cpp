// How the simulated networks draw what they show: a full-screen card for an interstitial,
// a rewarded video or an app-open ad, and a framed strip for a banner. Headless runs keep the
// same objects as state ("AdCard/Card/Countdown", "AdBanner1/Strip").

#include <fmt/format.h>

#include <cmath>

#include "engine/services/AdNetwork.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReservedStrips.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

// The alpha of 0.82 darkens what lies behind the card without hiding it completely.
const glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.82f};
const glm::vec4 kCardFill{0.06f, 0.1f, 0.17f, 1.0f};
const glm::vec4 kAmber{1.0f, 0.72f, 0.18f, 1.0f};
const glm::vec4 kSky{0.35f, 0.7f, 1.0f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGrey{0.7f, 0.74f, 0.8f, 1.0f};
const glm::vec4 kTrack{0.16f, 0.2f, 0.28f, 1.0f};

Text& label(Engine& e, GameObject& parent, const std::string& name, glm::vec2 position,
            glm::vec2 size, const std::string& text, int fontSize, glm::vec4 color,
            bool bold = false) {
    auto& t = rectBox(e, parent, name, {0.5f, 0.5f}, position, size).addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.bold = bold;
    return t;
}

// Formats without a heading of their own, such as an interstitial, share the general one.
std::string_view titleOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "REWARDED VIDEO";
        case AdFormat::AppOpen:
            return "WELCOME BACK";
        default:
            return "ADVERTISEMENT";
    }
}

// Rounds up, so a countdown shows 1 until the time has run out: 5 s in total with 1.2 s elapsed
// leaves 3.8 and shows 4. The tiny subtraction keeps a remainder of 3.0000000001, left by
// floating-point rounding, from showing 4. Past the end the result stays 0.
int wholeSecondsLeft(double total, double elapsed) {
    return static_cast<int>(std::ceil(std::max(0.0, total - elapsed) - 1e-9));
}

GameObject& inset(Engine& e, GameObject& parent, const std::string& name) {
    GameObject& go = e.createObject(name, &parent);
    auto& rt = go.addComponent<RectTransform>();
    rt.stretch();
    // On a stretched rectangle the size is relative to the parent, so the 1240 by 760 card gets a
    // face of 1216 by 736 and the difference shows as its frame.
    rt.sizeDelta = {-24, -24};
    return go;
}

}  // namespace

// Builds the whole card once per shown ad; refreshCard then only changes the parts that move.
// present must have set showing_, shownAt_ and earned_ before this call, since the title, the
// message and the first refresh read them.
void AdNetworks::buildCard() {
    Engine::Batch batch(engine_);
    GameObject& root = engine_.createObject("AdCard");
    // The card belongs to the ad, not to a scene, so a scene change while it is up must not remove
    // it.
    engine_.dontDestroyOnLoad(root);
    root.addComponent<Canvas>().sortingOrder = kCardSortingOrder;
    root.addComponent<RectTransform>().stretch();
    root.addComponent<Image>().color = kShade;  // takes the pointer: the game lies behind

    GameObject& card = rectBox(engine_, root, "Card", {0.5f, 0.5f}, {0, 0}, {1240, 760});
    // The amber frame is the card itself, its dark face an inset child drawn over it.
    auto& frame = card.addComponent<Image>();
    frame.sprite = "panel";
    frame.color = kAmber;
    GameObject& face = inset(engine_, card, "Face");
    auto& fill = face.addComponent<Image>();
    fill.sprite = "panel";
    fill.color = kCardFill;
    fill.raycastTarget = false;

    label(engine_, card, "Badge", {-540, 330}, {120, 50}, "AD", 30, kAmber, true);
    label(engine_, card, "Title", {0, 250}, {1100, 100}, std::string(titleOf(showing_->format())),
          72, kWhite, true);
    label(engine_, card, "Advertiser", {0, 130}, {1100, 80}, "Sky High Flight School", 46, kSky,
          true);
    label(engine_, card, "Message", {0, 40}, {1100, 90},
          fmt::format("A test ad of the {} network, unit {}", adNetworkName(showing_->network()),
                      showing_->unit()),
          28, kGrey);

    GameObject& track = rectBox(engine_, card, "Progress", {0.5f, 0.5f}, {0, -70}, {1000, 28});
    auto& trackImage = track.addComponent<Image>();
    trackImage.color = kTrack;
    trackImage.raycastTarget = false;
    auto& bar =
        rectBox(engine_, track, "Bar", {0.5f, 0.5f}, {0, 0}, {1000, 28}).addComponent<Image>();
    bar.color = kAmber;
    bar.imageType = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0;
    bar.raycastTarget = false;

    // Starts empty because refreshCard writes the text. That method finds Card, Countdown, Close,
    // Label, Progress and Bar by these names and uses the results directly, so a rename here has
    // to be made there too.
    label(engine_, card, "Countdown", {0, -150}, {1100, 80}, "", 40, kWhite, true);

    GameObject& close = rectBox(engine_, card, "Close", {0.5f, 0.5f}, {0, -280}, {420, 100});
    auto& closeImage = close.addComponent<Image>();
    closeImage.sprite = "button";
    closeImage.color = kAmber;
    auto& button = close.addComponent<Button>();
    label(engine_, close, "Label", {0, 0}, {420, 100}, "CLOSE", 38, {0.1f, 0.08f, 0.02f, 1.0f},
          true);
    // The click goes through closeShowing, which applies the closing rules itself, so the button
    // needs no check of its own.
    button.onClick.addListener([this] { closeShowing(); });

    auto& scope = root.addComponent<NavigationScope>();
    // The close button is both the first selection and the cancel action, so the card can be
    // dismissed without a pointer.
    scope.firstSelected = Handle<Selectable>(&button);
    scope.cancelButton = Handle<Button>(&button);
    // Has to be stored before the refresh, which reaches the objects through card_ and returns
    // early when it is empty.
    card_ = root;
    refreshCard();
}

// Brings the card in line with the time shown so far. buildCard calls it once and afterFixedSteps
// calls it on each pass while an ad is up; without a card or an ad it does nothing.
void AdNetworks::refreshCard() {
    GameObject* root = card_.get();
    if (!root || !showing_) return;
    GameObject& card = *root->findChild("Card");
    const AdNetworkBehaviour& b = behaviour(showing_->network());
    const double elapsed = showingSeconds();
    Text& countdown = *card.findChild("Countdown")->getComponent<Text>();
    GameObject& close = *card.findChild("Close");
    Image& bar = *card.findChild("Progress")->findChild("Bar")->getComponent<Image>();
    Text& closeLabel = *close.findChild("Label")->getComponent<Text>();
    if (showing_->format() == AdFormat::Rewarded) {
        // With a 10 s video and 4.3 s elapsed the bar stands at 0.43 and the text says 6 s. A
        // length of zero would divide by zero, so it counts as a full bar.
        bar.setFillAmount(b.videoSeconds > 0 ? static_cast<float>(elapsed / b.videoSeconds) : 1.0f);
        countdown.text =
            earned_ ? "Reward earned"
                    : fmt::format("Reward in {} s", wholeSecondsLeft(b.videoSeconds, elapsed));
        // A rewarded ad can be left at any moment; until the reward is earned the button says what
        // leaving costs. The longer text needs 620 units instead of 420, and the label is resized
        // along with the button.
        closeLabel.text = earned_ ? "CLOSE" : "SKIP (NO REWARD)";
        close.getComponent<RectTransform>()->sizeDelta = {earned_ ? 420.0f : 620.0f, 100.0f};
        close.findChild("Label")->getComponent<RectTransform>()->sizeDelta =
            close.getComponent<RectTransform>()->sizeDelta;
    } else {
        // The same limit that closeShowing tests, so the button appears just when closing would
        // succeed. With a limit of 5 s and 2.5 s elapsed the bar is half full, the text says 3 s
        // and the button is hidden.
        const bool closable = elapsed >= b.closeAfterSeconds;
        bar.setFillAmount(b.closeAfterSeconds > 0
                              ? static_cast<float>(std::min(1.0, elapsed / b.closeAfterSeconds))
                              : 1.0f);
        countdown.text = closable ? ""
                                  : fmt::format("You can close this ad in {} s",
                                                wholeSecondsLeft(b.closeAfterSeconds, elapsed));
        if (close.activeSelf() != closable) close.setActive(closable);
    }
}

// A banner's strip, in screen pixels on a canvas as large as the screen.
void AdBanner::place() {
    // Creates the strip on the first call after loading and reuses it later; position, size,
    // visibility and reserved space are worked out anew on each call. Before the ad has loaded it
    // does nothing.
    Engine& e = networks_.engine_;
    if (!loaded_) return;
    GameObject* strip = strip_.get();
    if (!strip) {
        Engine::Batch batch(e);
        // The counter is shared by all banners, giving each strip its own name. That name is also
        // the key under which its space is reserved and released.
        static int made = 0;
        GameObject& root = e.createObject(fmt::format("AdBanner{}", ++made));
        e.dontDestroyOnLoad(root);
        auto& canvas = root.addComponent<Canvas>();
        canvas.sortingOrder = AdNetworks::kBannerSortingOrder;
        root.addComponent<RectTransform>().stretch();
        GameObject& body = e.createObject("Strip", &root);
        auto& rt = body.addComponent<RectTransform>();
        // Anchored to the top left corner, where y grows upwards, which is why the offset measured
        // down from the top is negated below.
        rt.anchorAt({0.0f, 1.0f});
        auto& edge = body.addComponent<Image>();
        edge.color = kAmber;
        edge.raycastTarget = false;
        GameObject& inner = e.createObject("Fill", &body);
        inner.addComponent<RectTransform>().stretch();
        inner.getComponent<RectTransform>()->sizeDelta = {-4, -4};
        auto& fill = inner.addComponent<Image>();
        fill.color = kCardFill;
        fill.raycastTarget = false;
        GameObject& text = e.createObject("Text", &inner);
        text.addComponent<RectTransform>().stretch();
        auto& t = text.addComponent<Text>();
        t.text = "Test banner: Sky High Flight School";
        t.color = kWhite;
        t.bold = true;
        strip_ = root;
        strip = &root;
    }
    const DeviceInfo& d = e.device();
    const float W = static_cast<float>(d.screenWidth), H = static_cast<float>(d.screenHeight);
    const float w = widthPixels(), h = heightPixels();
    // Matching the reference size to the screen makes one canvas unit equal one pixel.
    strip->getComponent<Canvas>()->referenceResolution = {W, H};
    // Starts from top centre, so each case changes only what differs. On a 1080 by 1920 screen a
    // 640 by 100 strip gets x = 220, and Bottom moves y to 1820.
    float x = std::floor((W - w) / 2), y = 0;
    switch (request_.position) {
        case AdPosition::Top:
            break;
        case AdPosition::Bottom:
            y = H - h;
            break;
        case AdPosition::TopLeft:
            x = 0;
            break;
        case AdPosition::TopRight:
            x = W - w;
            break;
        case AdPosition::BottomLeft:
            x = 0, y = H - h;
            break;
        case AdPosition::BottomRight:
            x = W - w, y = H - h;
            break;
        case AdPosition::Center:
            y = std::floor((H - h) / 2);
            break;
    }
    GameObject& body = *strip->findChild("Strip");
    auto& rt = *body.getComponent<RectTransform>();
    rt.anchoredPosition = {x, -y};
    rt.sizeDelta = {w, h};
    // Text takes 40 percent of the strip height but at least 10: a height of 100 gives 40, while
    // 20 would give 8 and is raised to 10.
    body.findChild("Fill")->findChild("Text")->getComponent<Text>()->fontSize =
        std::max(10, static_cast<int>(h * 0.4f));
    strip->setActive(visible_);
    // The game's interface keeps clear of a banner along the top or bottom edge.
    float top = 0.0f, bottom = 0.0f;
    // The half of the screen in which the strip starts decides the edge. In the 1920 high example
    // Bottom reserves 1920 - 1820 = 100, and corner positions reserve the same height as centred
    // ones. A hidden or centred banner passes zeros, which replaces what it had asked for before.
    if (visible_ && request_.position != AdPosition::Center)
        (y < H / 2 ? top = y + h : bottom = H - y);
    ReservedStrips::of(e).reserve(strip->name(), top, bottom);
}

}  // namespace engine
