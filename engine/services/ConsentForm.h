#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/services/Consent.h"

namespace engine {

class ConsentClient;

// A consent form the client has loaded. Shown, it is drawn over the game as the client's own
// dialog (its look is the client's, not the game's): a root object "ConsentForm" that survives
// scene loads, with the buttons "ConsentForm/Dialog/Consent" and "ConsentForm/Dialog/DoNotConsent",
// which the mouse, the keyboard (arrows, Enter) and a controller (A) work. Either answer
// dismisses it. While it is on screen the client holds it, as the platform holds its dialog.
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
  public:
    ConsentForm(Engine& engine, ConsentClient& client) : engine_(engine), client_(client) {}
    ~ConsentForm();
    ConsentForm(const ConsentForm&) = delete;
    ConsentForm& operator=(const ConsentForm&) = delete;

    // Shows the form; `dismissed` hears when the player has answered it, or why it could not
    // be shown.
    void show(std::function<void(std::optional<FormError>)> dismissed);
    // The player's answer (the form's buttons call it).
    void answer(ConsentAnswer answer);

  private:
    void build();
    Engine& engine_;
    ConsentClient& client_;
    Handle<GameObject> root_;
    std::function<void(std::optional<FormError>)> dismissed_;
};

}  // namespace engine
