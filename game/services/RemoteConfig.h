#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/services/DependencyStatus.h"
#include "engine/services/RemoteValues.h"
#include "engine/services/ServiceTask.h"

namespace game {

// The remote values of the menu: it publishes itself in `instance` when it is created; when it
// starts it checks the services' dependencies, registers the (empty) remote defaults (logging
// "RemoteConfig configured and ready!"), switches on the `fireBaseSetup` component of its
// object and listens for values the service pushes, which it activates. The main menu asks it to
// fetch again (`FetchDataAsync`) when it starts.
class RemoteConfig : public engine::Script<RemoteConfig> {
  public:
    static constexpr std::string_view typeName = "RemoteConfig";
    static void inspect(engine::Inspector<RemoteConfig>& t);

    static inline engine::Handle<RemoteConfig> instance;

    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
    bool isFirebaseInitialized = false;  // set once the client is initialised

    void awake() override;
    void start() override;
    void onDestroy() override;
    void FetchDataAsync();
    void FetchComplete(const engine::TaskResult& task);
    // Logs "show_banner: " and the flag, then "Show Ads" or "Not Show Ads".
    void GetCondition();
    // What the service pushed, or why listening failed.
    void ConfigUpdateListenerEventHandler(const engine::ConfigUpdate& update);

  private:
    int listener_ = 0;
};

}  // namespace game
