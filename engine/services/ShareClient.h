#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// The simulated share sheet. A phone would offer the text to another app; the desktop has no
// share sheet, so the window app puts each shared text on the clipboard, and headless runs
// only record it.
class ShareClient : public EngineModule {
  public:
    struct Share {
        std::string type, subject, text;
    };

    static ShareClient& of(Engine& engine);

    // An intent to send `text` (of MIME type `type`) with its subject.
    void share(std::string type, std::string subject, std::string text) {
        shares_.push_back({std::move(type), std::move(subject), std::move(text)});
    }
    const std::vector<Share>& shares() const { return shares_; }

  private:
    std::vector<Share> shares_;
};

}  // namespace engine
