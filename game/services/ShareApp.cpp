/*
 * Passes the subject and body set in the scene to the share client as plain text, then posts a
 * fixed notice at once, using no result from the share.
 */
#include "game/services/ShareApp.h"

#include "engine/core/Engine.h"
#include "engine/services/ShareClient.h"
#include "engine/ui/Notices.h"

namespace game {

void ShareApp::inspect(engine::Inspector<ShareApp>& t) {
    t.field("subject", &ShareApp::subject)
        .field("body", &ShareApp::body)
        .op("shareText", &ShareApp::shareText);
}

void ShareApp::shareText() {
    engine::ShareClient::of(engine()).share("text/plain", subject, body);
    engine::Notices::of(engine()).post(std::string(kSharedNotice));
}

}  // namespace game
