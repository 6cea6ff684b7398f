#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/device/Device.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/services/AdNetwork.h"

namespace game {

struct BannerPositionValues {
    float posX = 0, posY = 0;      // the backdrop's top-left corner, screen pixels, y down
    float labelX = 0, labelY = 0;  // the corner of its label
};

// A framed backdrop with an "AD" ("ADVERTISEMENT" for the large banner) label behind each
// banner of the ad service, so that a banner sits on a panel of its own rather than on the
// game's picture. One backdrop per banner kind (AdsManager::BannerAdTypes), placed at the
// banner's position with the device's safe area, drawn only while the ad service's
// `showBannerBackground` is set. The ad service reports each banner's size when it loads and
// forgets it when it goes.
class BannerBgManager : public engine::Script<BannerBgManager> {
  public:
    static constexpr std::string_view typeName = "BannerBgManager";
    static void inspect(engine::Inspector<BannerBgManager>& t);
    static inline engine::Handle<BannerBgManager> instance;

    // A built backdrop: its size and whether it was built (a "texture" filled pixel by pixel
    // is a solid fill and a border here, drawn by the interface).
    struct Backdrop {
        bool built = false;
        int width = 0, height = 0;
    };

    engine::SafeArea SafeAreaRect;
    Backdrop bannerTexture, adaptiveTexture, nativeTexture;
    glm::vec4 BannerColor{0.06f, 0.1f, 0.17f, 0.92f}, bannerBorderColor{1.0f, 0.72f, 0.18f, 1.0f};
    glm::vec4 adaptiveColor{0.06f, 0.1f, 0.17f, 0.92f}, adaptiveBorderColor{1.0f, 0.72f, 0.18f, 1};
    glm::vec4 nativeColor{0.06f, 0.1f, 0.17f, 0.92f}, nativeBorderColor{1.0f, 0.72f, 0.18f, 1.0f};
    glm::vec4 adLabelColor{1.0f, 0.85f, 0.4f, 1.0f};
    bool showBannerBg = false, showAdaptiveBg = false, showNativeBg = false;
    float bannerWidht = 0, bannerHeight = 0, adaptiveBannerWidht = 0, adaptiveBannerHeight = 0,
          nativeWidht = 0, nativeHeight = 0;
    float defaultBannerWidht = 0, defaultBannerHeight = 0, defaultAdaptiveBannerWidht = 0,
          defaultAdaptiveBannerHeight = 0, defaultNativeWidht = 0, defaultNativeHeight = 0;
    int borderWidth = 3;
    int label_Widht = 20, label_Height = 20;
    int label_FontSize = 15;
    BannerPositionValues bannerPos, adaptivePos, nativePos;
    engine::SafeArea LastSafeArea{0, 0, 0, 0};
    glm::ivec2 LastScreenSize{0, 0};
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::LandscapeLeft;
    bool ConformX = true, ConformY = true;
    bool Logging = false;

    void awake() override;
    void update() override;
    // The interface pass: placed in lateUpdate, just before the frame is drawn.
    void lateUpdate() override;
    void onDisable() override;

    // Sizes in screen pixels; not positive: the kind's default size.
    void SetBannerSize(float width, float height);
    void SetAdaptivBannerSize(float width, float height);
    void SetNativeSize(float width, float height);
    void SetDefaultBannerSize();
    void SetDefaultAdaptiveBannerSize();
    void SetDefaultNativeSize();
    void DestroyBannerBG();
    void DestroyAdaptiveBannerBG();
    void DestroyNativeG();

    // `type`: 0 banner, 1 adaptive, 2 native; `pos` an engine::AdPosition.
    BannerPositionValues GetBannerPosition(int pos, const Backdrop& texture, bool applySafeArea,
                                           int type) const;
    void Refresh();
    engine::SafeArea GetSafeArea() const;
    void ApplySafeArea(const engine::SafeArea& r);

  private:
    void build(Backdrop& texture, float& width, float& height, bool fullWidth);
    void draw(const char* name, const Backdrop& texture, glm::vec2 at, glm::vec2 size,
              glm::vec4 fill, glm::vec4 border, bool thinSides, const char* label,
              glm::vec2 labelAt);
    void hideAll();
    // Keeps the game's interface clear of a backdrop drawn at the screen's top or bottom.
    void reserveStrip(const char* name, float top, float bottom);
    engine::Handle<engine::GameObject> root_;
};

}  // namespace game
