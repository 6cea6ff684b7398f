/*
 * Turns the size of each banner kind into a bordered panel with a label, on a canvas one step
 * below the banners. A size setter stores pixels and clears that kind's backdrop; the next
 * lateUpdate pads the size, works out the position and draws it, and later frames reuse both until
 * the backdrop is cleared again. A size of zero stands for no banner, which hides the panel and
 * gives back its reserved strip. GetBannerPosition reads the safe area stored by Refresh, so
 * Refresh has to run before a backdrop is built.
 */
#include "game/ads/BannerBgManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReservedStrips.h"
#include "engine/ui/Widgets.h"
#include "game/ads/AdsManager.h"

namespace game {

namespace {

constexpr int kSortingOrder = engine::AdNetworks::kBannerSortingOrder - 1;  // under the banner
static_assert(kSortingOrder >= engine::ReservedStrips::kFromSortingOrder,
              "the backdrop keeps the whole screen, as the banner does");
// These must match the names lateUpdate passes to draw, because hideAll gives back the reserved
// strips by these names.
constexpr const char* kBackdropNames[] = {"Banner", "Adaptive", "Native"};

// Picks between the two sets of safe-area offsets in GetBannerPosition; any orientation other than
// these two counts as landscape.
bool portrait(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::Portrait ||
           o == engine::ScreenOrientation::PortraitUpsideDown;
}

// An exact comparison is enough, as the remembered area is a copy of an earlier reading and any
// difference should count as a change.
bool sameArea(const engine::SafeArea& a, const engine::SafeArea& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Without an ad service the answer is false, so the default sizes fall back to the fixed widths.
bool smartBanner() {
    const AdsManager* ads = AdsManager::Instance.get();
    return ads && ads->HasSmartbanner;
}

}  // namespace

void BannerBgManager::inspect(engine::Inspector<BannerBgManager>& t) {
    using B = BannerBgManager;
    t.field("showBannerBg", &B::showBannerBg)
        .field("showAdaptiveBg", &B::showAdaptiveBg)
        .field("showNativeBg", &B::showNativeBg)
        .field("bannerWidht", &B::bannerWidht)
        .field("bannerHeight", &B::bannerHeight)
        .field("adaptiveBannerWidht", &B::adaptiveBannerWidht)
        .field("adaptiveBannerHeight", &B::adaptiveBannerHeight)
        .field("nativeWidht", &B::nativeWidht)
        .field("nativeHeight", &B::nativeHeight)
        .field("borderWidth", &B::borderWidth)
        .field("Logging", &B::Logging)
        .op("SetDefaultBannerSize", &B::SetDefaultBannerSize)
        .op("SetDefaultAdaptiveBannerSize", &B::SetDefaultAdaptiveBannerSize)
        .op("SetDefaultNativeSize", &B::SetDefaultNativeSize)
        .op("DestroyBannerBG", &B::DestroyBannerBG)
        .op("DestroyAdaptiveBannerBG", &B::DestroyAdaptiveBannerBG)
        .op("DestroyNativeG", &B::DestroyNativeG)
        .op("Refresh", &B::Refresh);
}

// Refresh runs here so that the safe area is known before the first lateUpdate builds a backdrop.
// LastScreenSize starts at 0 by 0, so a real screen size always differs from it and the first call
// goes through.
void BannerBgManager::awake() {
    instance = *this;
    ConformX = ConformY = false;
    Refresh();
}

void BannerBgManager::update() {
    Refresh();
}

engine::SafeArea BannerBgManager::GetSafeArea() const {
    return engine().device().safeArea;
}

void BannerBgManager::Refresh() {
    const engine::DeviceInfo& d = engine().device();
    const engine::SafeArea r = GetSafeArea();
    // All four readings must be unchanged to skip the work; a rotation can alter the orientation
    // while the other values stay equal.
    if (sameArea(r, LastSafeArea) && d.screenWidth == LastScreenSize.x &&
        d.screenHeight == LastScreenSize.y && d.orientation == LastOrientation)
        return;
    // Stored before ApplySafeArea, whose log line prints LastScreenSize.
    LastScreenSize = {d.screenWidth, d.screenHeight};
    LastOrientation = d.orientation;
    ApplySafeArea(r);
}

void BannerBgManager::ApplySafeArea(const engine::SafeArea& r) {
    // This copy, not the live device value, is what GetBannerPosition uses.
    LastSafeArea = r;
    if (Logging)
        engine::Log::info(fmt::format(
            "New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
            gameObject().name(), r.x, r.y, r.width, r.height, LastScreenSize.x, LastScreenSize.y));
}

// --- sizes ------------------------------------------------------------------------------------

void BannerBgManager::SetDefaultBannerSize() {
    const engine::DeviceInfo& dev = engine().device();
    // Converts density-independent units to pixels on a base of 160 dpi. At 320 dpi d is 2, so the
    // ordinary banner becomes 640 by 110 pixels.
    const float d = dev.dpi / 160.0f;
    bannerWidht = smartBanner() ? static_cast<float>(dev.screenWidth) : 320 * d;
    bannerHeight = 55 * d;
}

void BannerBgManager::SetDefaultAdaptiveBannerSize() {
    const engine::DeviceInfo& dev = engine().device();
    adaptiveBannerWidht = static_cast<float>(dev.screenWidth);
    // At 320 dpi this gives 70 pixels; the width is the whole screen.
    adaptiveBannerHeight = 35 * dev.dpi / 160.0f;
}

void BannerBgManager::SetDefaultNativeSize() {
    const engine::DeviceInfo& dev = engine().device();
    const float d = dev.dpi / 160.0f;
    // At 320 dpi the panel is 600 by 510 pixels, or as wide as the screen when the smart banner
    // flag is set.
    nativeWidht = smartBanner() ? static_cast<float>(dev.screenWidth) : 300 * d;
    nativeHeight = 255 * d;
}

void BannerBgManager::SetBannerSize(float width, float height) {
    // One bad dimension discards both, so a valid width is never paired with a default height.
    if (width <= 0 || height <= 0)
        SetDefaultBannerSize();
    else
        bannerWidht = width, bannerHeight = height;
    // Clearing the backdrop makes lateUpdate pad and place the new size; with `built` left true
    // the old panel would stay.
    bannerTexture = {};
}

void BannerBgManager::SetAdaptivBannerSize(float width, float height) {
    if (width <= 0 || height <= 0)
        SetDefaultAdaptiveBannerSize();
    else
        adaptiveBannerWidht = width, adaptiveBannerHeight = height;
    adaptiveTexture = {};
}

void BannerBgManager::SetNativeSize(float width, float height) {
    if (width <= 0 || height <= 0)
        SetDefaultNativeSize();
    else
        nativeWidht = width, nativeHeight = height;
    nativeTexture = {};
}

void BannerBgManager::DestroyBannerBG() {
    bannerTexture = {};
    // The zero size is what keeps the panel away: lateUpdate derives showBannerBg from it and
    // would otherwise build the backdrop again.
    bannerWidht = bannerHeight = 0;
}

void BannerBgManager::DestroyAdaptiveBannerBG() {
    adaptiveTexture = {};
    adaptiveBannerWidht = adaptiveBannerHeight = 0;
}

void BannerBgManager::DestroyNativeG() {
    nativeTexture = {};
    nativeWidht = nativeHeight = 0;
}

// --- positions --------------------------------------------------------------------------------

BannerPositionValues BannerBgManager::GetBannerPosition(int pos, const Backdrop& texture,
                                                        bool applySafeArea, int type) const {
    using P = engine::AdPosition;
    const engine::DeviceInfo& dev = engine().device();
    const float W = static_cast<float>(dev.screenWidth), H = static_cast<float>(dev.screenHeight);
    const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    const engine::SafeArea& s = LastSafeArea;
    const float b = static_cast<float>(borderWidth), lw = static_cast<float>(label_Widht),
                fs = static_cast<float>(label_FontSize);
    const bool isPortrait = portrait(dev.orientation);
    // Extra pixels by which panels at the bottom edge are lowered in landscape.
    const float e = type == AdsManager::NATIVE ? 10.0f : 5.0f;
    // Both halves are integer divisions, so the result is a whole pixel: a 670 wide panel on a
    // 1080 wide screen starts at 540 - 335 = 205.
    const float centreX = static_cast<float>(dev.screenWidth / 2 - texture.width / 2);
    const bool smart = type == AdsManager::BANNER && smartBanner();
    BannerPositionValues v;
    const P p = static_cast<P>(pos);
    switch (p) {
        case P::Top:
            v.posX = centreX;
            // In landscape the panel starts 10 pixels above the screen's top edge; in portrait it
            // starts below the safe area's offset.
            v.posY = !applySafeArea ? 0 : isPortrait ? s.y : -10;
            break;
        case P::Bottom:
            v.posX = centreX;
            // In portrait, with a screen height of 2400, a panel height of 130 and s.y of 60, the
            // top edge is at 2210. In landscape the panel is lowered by e.
            v.posY = !applySafeArea ? H - h : isPortrait ? H - h - s.y : H - h - s.y + e;
            break;
        case P::TopLeft:
            v.posX = applySafeArea && !isPortrait ? s.x - 10 : 0;
            v.posY = !applySafeArea ? 0 : isPortrait ? s.y : -10;
            break;
        case P::TopRight:
            v.posX = applySafeArea && !isPortrait ? W - w - s.x + 10 : W - w;
            v.posY = !applySafeArea ? 0 : isPortrait ? s.y : -10;
            break;
        case P::BottomLeft:
            v.posX = applySafeArea && !isPortrait ? s.x - 10 : 0;
            v.posY = !applySafeArea ? H - h - s.y : isPortrait ? s.y + H - h : H - h - s.y + e;
            break;
        case P::BottomRight:
            v.posX = applySafeArea && !isPortrait ? W - w - s.x + 10 : W - w;
            v.posY = !applySafeArea ? H - h : H - h - s.y + (isPortrait ? 0 : e);
            break;
        case P::Center:
            v.posX = W / 2 - w / 2;
            v.posY = !applySafeArea ? static_cast<float>(dev.screenHeight / 2 - texture.height / 2)
                     : isPortrait   ? H / 2 - h / 2 + s.y
                                    : H / 2 - h / 2 - s.y / 2;
            break;
    }
    // The label goes to the panel edge that faces the middle of the screen: near the lower edge
    // for panels at the top, near the upper edge for panels at the bottom. It depends on posX and
    // posY, so it has to follow the first switch.
    switch (p) {
        case P::Top:
        case P::Center:
            if (smart)
                v.labelX = v.posX + w - (b + lw + fs), v.labelY = v.posY + h - (b + fs);
            else
                v.labelX = v.posX + w - lw, v.labelY = v.posY + h - b - fs;
            break;
        case P::Bottom:
            v.labelX = smart ? v.posX + w - (b + lw + fs) : v.posX + w - lw;
            v.labelY = v.posY + b;
            break;
        case P::TopLeft:
            v.labelX = v.posX + w - lw, v.labelY = v.posY + h - b - 12;
            break;
        case P::TopRight:
            v.labelX = v.posX + b, v.labelY = v.posY + h - b - fs;
            break;
        case P::BottomLeft:
            v.labelX = v.posX + w - lw, v.labelY = v.posY + b;
            break;
        case P::BottomRight:
            v.labelX = v.posX + b, v.labelY = v.posY + b;
            break;
    }
    const bool returnedEarly = p == P::Top || p == P::Bottom || (p == P::Center && smart);
    // An adaptive panel is built as wide as the screen, so it starts at x 0. Top and Bottom need
    // no correction, as centring a full-width panel already gives 0. The label keeps the place
    // worked out above.
    if (type == AdsManager::ADAPTIVE && !returnedEarly) v.posX = 0;
    return v;
}

// --- drawing ----------------------------------------------------------------------------------

void BannerBgManager::build(Backdrop& texture, float& width, float& height, bool fullWidth) {
    // Width and height are references to the size fields, so the padding is written back into
    // them. Calling this twice for one size would pad it twice, which is why lateUpdate checks
    // `built` first. A 640 by 110 banner becomes 670 by 130.
    if (fullWidth) {
        width = static_cast<float>(engine().device().screenWidth);
        height += 30;
    } else {
        width += 30;
        height += 20;
    }
    texture = {true, static_cast<int>(width), static_cast<int>(height)};
}

void BannerBgManager::hideAll() {
    // The root is missing until the first lateUpdate that draws, so hiding before then only deals
    // with the strips.
    if (engine::GameObject* root = root_.get(); root && root->activeSelf()) root->setActive(false);
    for (const char* name : kBackdropNames) reserveStrip(name, 0.0f, 0.0f);
}

// Hides the panels and gives back the strips at once, without relying on another lateUpdate.
void BannerBgManager::onDisable() {
    hideAll();
}

void BannerBgManager::reserveStrip(const char* name, float top, float bottom) {
    auto* strips = engine::ReservedStrips::find(engine());
    // With no ReservedStrips present there is nothing to give back, so an empty request stops
    // here.
    if (!strips && top <= 0.0f && bottom <= 0.0f) return;
    // The key holds the backdrop's name, so each kind has an entry of its own.
    engine::ReservedStrips::of(engine()).reserve(std::string("BannerBackdrop/") + name, top,
                                                 bottom);
}

void BannerBgManager::draw(const char* name, const Backdrop& texture, glm::vec2 at, glm::vec2 size,
                           glm::vec4 fill, glm::vec4 border, bool thinSides, const char* label,
                           glm::vec2 labelAt) {
    // Needs a live root_, which lateUpdate creates before its first call to draw.
    engine::GameObject& root = *root_.get();
    engine::GameObject* panel = root.findChild(name);
    engine::GameObject* text = root.findChild(std::string(name) + "Label");
    // Panel and label are created together, so a missing panel means both are missing. Later
    // frames find them by name and only update them.
    if (!panel) {
        engine::Engine::Batch batch(engine());
        panel = &engine().createObject(name, &root);
        // Anchored to the top-left corner, where interface y points up; that is why the y values
        // are negated further down.
        panel->addComponent<engine::RectTransform>().anchorAt({0.0f, 1.0f});
        // The backdrop is decoration and must not catch touches meant for the game.
        panel->addComponent<engine::Image>().raycastTarget = false;
        engine::GameObject& face = engine().createObject("Fill", panel);
        face.addComponent<engine::RectTransform>().stretch();
        face.addComponent<engine::Image>().raycastTarget = false;
        text = &engine().createObject(std::string(name) + "Label", &root);
        text->addComponent<engine::RectTransform>().anchorAt({0.0f, 1.0f});
        auto& t = text->addComponent<engine::Text>();
        t.bold = true;
        t.alignment = engine::TextAnchor::MiddleLeft;
    }
    panel->setActive(texture.built);
    text->setActive(texture.built);
    if (!texture.built) {
        // A kind without a banner must not keep its part of the screen reserved.
        reserveStrip(name, 0.0f, 0.0f);
        return;
    }
    // The backdrop and its label, measured from the screen's top edge.
    const float screenHeight = static_cast<float>(engine().device().screenHeight);
    // The label can reach past the panel, so the strip covers the vertical extent of both.
    const float from = std::min(at.y, labelAt.y);
    const float to = std::max(at.y + size.y, labelAt.y + static_cast<float>(label_Height));
    // A panel wholly in the upper half reserves down to its lower end, one wholly in the lower
    // half reserves from its upper end. On a 2400 high screen, a start of 2210 reserves 190 pixels
    // at the bottom. A panel crossing the middle reserves nothing.
    if (to <= screenHeight / 2)
        reserveStrip(name, to, 0.0f);
    else if (from >= screenHeight / 2)
        reserveStrip(name, 0.0f, screenHeight - from);
    else
        reserveStrip(name, 0.0f, 0.0f);
    auto& rt = *panel->getComponent<engine::RectTransform>();
    rt.anchoredPosition = {at.x, -at.y};
    rt.sizeDelta = size;
    panel->getComponent<engine::Image>()->color = border;
    engine::GameObject& face = *panel->findChild("Fill");
    const float b = static_cast<float>(borderWidth);
    // Fill is stretched over the panel, so a negative sizeDelta shrinks it and the panel's own
    // colour shows as the border. With borderWidth 3 it is 6 pixels smaller; thin sides take only
    // 2 off the width.
    face.getComponent<engine::RectTransform>()->sizeDelta = {thinSides ? -2.0f : -2 * b, -2 * b};
    face.getComponent<engine::Image>()->color = fill;
    auto& trt = *text->getComponent<engine::RectTransform>();
    // "AD" gets 20 + 10 = 30 pixels, a longer text 340.
    const float labelWidth = std::string_view(label).size() > 2 ? 340.0f : label_Widht + 10.0f;
    // A label at the screen's edge (a full-width backdrop's) is kept inside the screen.
    const float right = static_cast<float>(engine().device().screenWidth) - b;
    // On a 1080 wide screen with a border of 3, an "AD" label starts at 1047 at most, so the
    // adaptive label asked for at 1060 is moved left.
    trt.anchoredPosition = {std::min(labelAt.x, right - labelWidth), -labelAt.y};
    trt.sizeDelta = {labelWidth, static_cast<float>(label_Height)};
    auto& t = *text->getComponent<engine::Text>();
    t.text = label;
    t.color = adLabelColor;
    t.fontSize = label_FontSize;
}

void BannerBgManager::lateUpdate() {
    const AdsManager* ads = AdsManager::Instance.get();
    // Hiding leaves the built backdrops and sizes alone, so the same panels return once the flag
    // is set again.
    if (!ads || !ads->showBannerBackground) {
        hideAll();
        return;
    }
    // The flags are worked out afresh from the sizes on each drawn frame, so setting them
    // elsewhere has no lasting effect.
    showBannerBg = bannerWidht > 0 && bannerHeight > 0;
    showAdaptiveBg = adaptiveBannerWidht > 0 && adaptiveBannerHeight > 0;
    showNativeBg = nativeWidht > 0 && nativeHeight > 0;
    SafeAreaRect = GetSafeArea();
    if (!root_) {
        engine::Engine::Batch batch(engine());
        engine::GameObject& root = engine().createObject("BannerBackdrop", &gameObject());
        root.addComponent<engine::Canvas>().sortingOrder = kSortingOrder;
        root.addComponent<engine::RectTransform>().stretch();
        root_ = root;
    }
    engine::GameObject& root = *root_.get();
    const engine::DeviceInfo& dev = engine().device();
    const float W = static_cast<float>(dev.screenWidth);
    // Matching the reference resolution to the screen lets the positions and sizes be given in
    // screen pixels.
    root.getComponent<engine::Canvas>()->referenceResolution = {
        W, static_cast<float>(dev.screenHeight)};
    if (!root.activeSelf()) root.setActive(true);
    // The width lost to the safe area, added only to the ordinary banner's x below: 2400 - 2300
    // moves it 100 pixels right.
    const float shift = W - SafeAreaRect.width;

    if (!showBannerBg) bannerTexture = {};
    // Position is read from the ad service only on a build, so a new smallBanneradPosition shows
    // after the next size report.
    if (showBannerBg && !bannerTexture.built) {
        build(bannerTexture, bannerWidht, bannerHeight, false);
        bannerPos =
            GetBannerPosition(ads->smallBanneradPosition, bannerTexture, true, AdsManager::BANNER);
    }
    // Called for an unbuilt backdrop too, since draw is what hides the panel and gives back its
    // strip.
    draw("Banner", bannerTexture, {bannerPos.posX + shift, bannerPos.posY},
         {static_cast<float>(bannerTexture.width), static_cast<float>(bannerTexture.height)},
         BannerColor, bannerBorderColor, false, "AD",
         {bannerPos.labelX + shift, bannerPos.labelY + 4});

    if (!showAdaptiveBg) adaptiveTexture = {};
    if (showAdaptiveBg && !adaptiveTexture.built) {
        // Full width: the stored width is replaced by the screen's and the height grows by 30.
        build(adaptiveTexture, adaptiveBannerWidht, adaptiveBannerHeight, true);
        adaptivePos = GetBannerPosition(ads->adeptiveBanneradPosition, adaptiveTexture, true,
                                        AdsManager::ADAPTIVE);
    }
    draw("Adaptive", adaptiveTexture, {adaptivePos.posX, adaptivePos.posY},
         {W, adaptiveBannerHeight}, adaptiveColor, adaptiveBorderColor, true, "AD",
         {adaptivePos.labelX, adaptivePos.labelY});

    if (!showNativeBg) nativeTexture = {};
    if (showNativeBg && !nativeTexture.built) {
        build(nativeTexture, nativeWidht, nativeHeight, false);
        nativePos =
            GetBannerPosition(ads->bigBanneradPosition, nativeTexture, true, AdsManager::NATIVE);
    }
    // The long label is 340 pixels wide, so it starts 350 further left. For a bottom-left panel of
    // width 630, the label runs from 260 to 600, measured from the panel's left edge.
    draw("Native", nativeTexture, {nativePos.posX, nativePos.posY},
         {static_cast<float>(nativeTexture.width), static_cast<float>(nativeTexture.height)},
         nativeColor, nativeBorderColor, false, "ADVERTISEMENT",
         {nativePos.labelX - 350, nativePos.labelY - 4});
}

}  // namespace game
