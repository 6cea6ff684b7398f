#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/services/DependencyStatus.h"
#include "engine/services/ServiceTask.h"

namespace game {

// The start-up of the outside services for the whole run: it survives scene changes and
// publishes itself in `instance`. When it starts it checks the services' dependencies; once
// they are available it registers the (empty) remote defaults and has the crash-reporting
// client report uncaught exceptions as fatal. The privacy screen asks it to fetch the remote
// values (`FetchFireBase`), which are then activated.
class FirebaseInitializer : public engine::Script<FirebaseInitializer> {
  public:
    static constexpr std::string_view typeName = "FirebaseInitializer";
    static void inspect(engine::Inspector<FirebaseInitializer>& t);

    static inline engine::Handle<FirebaseInitializer> instance;

    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

    void awake() override;
    void start() override;
    // The privacy screen's call: fetches the remote values and activates them.
    void FetchFireBase();
    void FetchDataAsync();
    void FetchComplete(const engine::TaskResult& task);
    // Whether the services' default application is there (read-only).
    bool hasApp() const;
};

}  // namespace game
