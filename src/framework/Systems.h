#pragma once

#include "framework/CoreSystems.h"
#include "framework/config/GameConfig.h"

namespace vellora {

class AnalyticsManager;
class CameraSystem;
class ComplianceCheckComponent;
class DebugTools;
class GameData;
class GhostChallengerContainer;
class GhostData;
class GhostDownloadHandler;
class IInventoryManager;
class InterruptionManager;
class LoadablesManager;
class Newsfeed;
class NotificationSettings;
class PlatformBehavior;
class PlayerProfileManager;
class Progression;
class SceneLoader;
class SeasonManager;
class Services;
class SettingsManager;
class Startup;

namespace Challenges {
class Manager;
} // namespace Challenges

/// The locator through which scene components reach the game's managers. It owns none of them: `app/` builds them and
/// fills it in, and a test fills in only those it needs. Plain logic takes its collaborators in its constructor.
class Systems : public CoreSystems {
public:
    /// With the game's five phase machines.
    Systems();
    ~Systems();

    /// The first root that is still alive, or null.
    static Systems* Instance();
    /// The instance, for code that cannot run without one; throws when there is none.
    static Systems& Get();

    /// Hides the core configuration, to which it is chained.
    GameConfig Config{&this->CoreSystems::Config};
    /// Raised once when start-up completes.
    Event<> PostInitialzed;

    vellora::Startup* Startup = nullptr;
    vellora::SettingsManager* SettingsManager = nullptr;
    vellora::CameraSystem* CameraSystem = nullptr;
    vellora::PlatformBehavior* PlatformBehavior = nullptr;
    vellora::DebugTools* DebugTools = nullptr;

    vellora::AnalyticsManager* AnalyticsManager = nullptr;
    vellora::Services* Services = nullptr;
    vellora::NotificationSettings* NotificationSettings = nullptr;
    ComplianceCheckComponent* ComplianceCheck = nullptr;
    vellora::GhostDownloadHandler* GhostDownloadHandler = nullptr;

    vellora::LoadablesManager* LoadablesManager = nullptr;
    vellora::GameData* GameData = nullptr;
    vellora::PlayerProfileManager* PlayerProfileManager = nullptr;
    vellora::Progression* Progression = nullptr;
    vellora::SeasonManager* SeasonManager = nullptr;
    IInventoryManager* InventoryManager = nullptr;
    vellora::Challenges::Manager* Challenges = nullptr;
    vellora::Newsfeed* Newsfeed = nullptr;

    vellora::SceneLoader* SceneLoader = nullptr;
    vellora::InterruptionManager* InterruptionManager = nullptr;
    /// Null until start-up has completed.
    GhostData* GhostManager = nullptr;
    std::vector<const GhostChallengerContainer*> GhostChallengerContainers;
};

} // namespace vellora
