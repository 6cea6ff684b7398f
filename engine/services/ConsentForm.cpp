/*
 * Builds the consent dialog out of engine objects and carries the player's choice back to the
 * client. show() either queues an error for later or stores the callback and calls build(), whose
 * buttons lead to answer(). That method removes the dialog, tells the client and only then runs
 * the callback. A set root_ marks an open dialog. The form must be owned by a std::shared_ptr,
 * because show() and answer() call shared_from_this().
 */
#include "engine/services/ConsentForm.h"

#include "engine/services/ConsentClient.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

constexpr int kSortingOrder = 900;  // over the game's interface, under the engine's notices
constexpr double kShowErrorSeconds = 0.1;
const glm::vec4 kCard{0.98f, 0.98f, 0.99f, 1.0f};
const glm::vec4 kInk{0.13f, 0.14f, 0.17f, 1.0f};
const glm::vec4 kGrey{0.38f, 0.4f, 0.45f, 1.0f};
const glm::vec4 kBlue{0.1f, 0.42f, 0.88f, 1.0f};

Text& line(Engine& e, GameObject& parent, const std::string& name, float y, glm::vec2 size,
           const std::string& text, int fontSize, glm::vec4 color, bool bold = false) {
    auto& t = rectBox(e, parent, name, {0.5f, 1.0f}, {0, y}, size).addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.bold = bold;
    return t;
}

// The label is a child box stretched over the button. Buttons are 380 wide and build() places them
// at x = 210 and x = -210, so 420 - 380 = 40 units stay free between them.
Button& button(Engine& e, GameObject& parent, const std::string& name, float x,
               const std::string& label, glm::vec4 fill, glm::vec4 ink) {
    GameObject& go = rectBox(e, parent, name, {0.5f, 0.0f}, {x, 50}, {380, 96});
    auto& image = go.addComponent<Image>();
    image.sprite = "button";
    image.color = fill;
    auto& b = go.addComponent<Button>();
    b.highlightedColor = {0.92f, 0.92f, 0.92f, 1.0f};
    GameObject& text = rectBox(e, go, "Label", {0.5f, 0.5f}, {0, 0}, {380, 96});
    text.getComponent<RectTransform>()->stretch();
    auto& t = text.addComponent<Text>();
    t.text = label;
    t.fontSize = 36;
    t.bold = true;
    t.color = ink;
    return b;
}

}  // namespace

ConsentForm::~ConsentForm() {
    // Covers a form that goes away unanswered; after answer() the handle is empty and nothing is
    // left to destroy.
    if (GameObject* root = root_.get()) engine_.destroy(*root);
}

void ConsentForm::show(std::function<void(std::optional<FormError>)> dismissed) {
    client_.requests_.push_back("showForm");
    if (client_.showError) {
        // Copied now, so a later change of showError does not alter the message already on its
        // way.
        const std::string message = *client_.showError;
        // The closure holds the callback and the message but not the form, so the error still
        // arrives if the form is gone by then.
        client_.deliveries_.post(engine_.clock().unscaledTime() + kShowErrorSeconds,
                                 [dismissed = std::move(dismissed), message] {
                                     if (dismissed) dismissed(FormError{3, message});
                                 });
        return;
    }
    dismissed_ = std::move(dismissed);
    ++client_.formsShown_;
    client_.onScreen_ = shared_from_this();
    build();
}

void ConsentForm::build() {
    Engine::Batch batch(engine_);
    GameObject& root = engine_.createObject("ConsentForm");
    engine_.dontDestroyOnLoad(root);
    root.addComponent<Canvas>().sortingOrder = kSortingOrder;
    root.addComponent<RectTransform>().stretch();
    root.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};  // takes the pointer

    GameObject& dialog = rectBox(engine_, root, "Dialog", {0.5f, 0.5f}, {0, 0}, {1080, 700});
    auto& card = dialog.addComponent<Image>();
    card.sprite = "panel";
    card.color = kCard;
    line(engine_, dialog, "Title", -50, {980, 110},
         "Propwash asks for your consent to use your personal data to:", 40, kInk, true);
    line(engine_, dialog, "Purposes", -190, {940, 160},
         "- Show personalised advertising\n- Measure advertising performance\n"
         "- Understand how the game is played",
         32, kInk);
    line(engine_, dialog, "Note", -360, {980, 140},
         "Your personal data will be processed and information from your device (cookies, "
         "unique identifiers and other device data) may be stored on and accessed from your "
         "device. You can change your choice at any time in the game's privacy settings.",
         26, kGrey);
    // A shared pointer here would let the dialog's own buttons keep the form alive, and the
    // destructor could not run to remove the dialog.
    const std::weak_ptr<ConsentForm> self = weak_from_this();
    Button& yes = button(engine_, dialog, "Consent", 210, "Consent", kBlue, {1, 1, 1, 1});
    Button& no = button(engine_, dialog, "DoNotConsent", -210, "Do not consent",
                        {0.9f, 0.92f, 0.96f, 1.0f}, kBlue);
    yes.onClick.addListener([self] {
        if (auto form = self.lock()) form->answer(ConsentAnswer::Consented);
    });
    no.onClick.addListener([self] {
        if (auto form = self.lock()) form->answer(ConsentAnswer::Declined);
    });
    auto& scope = root.addComponent<NavigationScope>();
    scope.firstSelected = Handle<Selectable>(&yes);
    root_ = root;
}

void ConsentForm::answer(ConsentAnswer answer) {
    if (!root_) return;  // answered already
    // The client's onScreen_ may be the last owner, and resetting it below would destroy the form
    // before dismissed_ is read.
    const std::shared_ptr<ConsentForm> keep = shared_from_this();
    engine_.destroy(*root_);
    root_ = {};
    client_.answered(answer);
    client_.onScreen_.reset();
    // Moved to a local first, so a callback that shows this form again can store a new dismissed_
    // without replacing the function being run. The empty optional tells it that there was no
    // error.
    auto dismissed = std::move(dismissed_);
    if (dismissed) dismissed(std::nullopt);
}

}  // namespace engine
