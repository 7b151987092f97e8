/*
 * Hands the objects owned by AppServices to the per-feature contexts found on a QML engine, and
 * takes them back when called without services. provide() builds one services struct per feature,
 * fills it only when services exist, and passes it on either way, so an untouched struct is what
 * empties a context. What is handed over is mostly raw pointers and lambdas holding the raw
 * services pointer, so the emptying call has to come before AppServices is destroyed.
 * keepDialogFolder() does the same for the file dialogs, which are reached through a global
 * instance and not through the engine.
 */
#include "app/feature_contexts.h"

#include "app/app_services.h"
#include "core/context/engine_context.h"
#include "core/navigation/navigation.h"
#include "core/platform/file_dialogs.h"
#include "features/backup/presentation/backup_context.h"
#include "features/app_lock/data/device_authenticator.h"
#include "features/app_lock/presentation/app_lock_context.h"
#include "features/bulk_actions/application/selection_controllers.h"
#include "features/bulk_actions/presentation/bulk_actions_context.h"
#include "features/capture/presentation/capture_context.h"
#include "features/categories/presentation/categories_context.h"
#include "features/first_run/application/first_run_controller.h"
#include "features/links/presentation/links_context.h"
#include "features/organization/presentation/organization_context.h"
#include "features/organization/presentation/duplicates_context.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "features/settings/presentation/settings_context.h"
#include "features/sync/presentation/sync_context.h"
#include "features/search/presentation/search_context.h"
#include "features/view_preferences/presentation/view_preferences_context.h"
#include "features/trash/presentation/trash_context.h"
#include "features/dashboard/presentation/dashboard_context.h"
#include "features/favorites/presentation/favorites_context.h"
#include "features/dashboard/presentation/usage_list_screen_context.h"
#include "core/storage/data_directory.h"
#include "features/link_check/application/link_check_service.h"
#include "features/link_check/data/link_check_store.h"
#include "features/link_check/presentation/link_check_context.h"

#include <QDir>

#include <QPointer>

namespace {

// The file dialogs start in the folder a file was last chosen in; the
// folder is kept in the library's settings.
void keepDialogFolder(AppServices *services)
{
    FileDialogs *dialogs = FileDialogs::instance();
    if (!dialogs)
        return;
    if (!services) {
        // An empty keeper replaces the earlier one, so folders chosen from now on are no longer
        // written to settings.
        dialogs->setFolderKeeper({});
        return;
    }
    // The keeper is stored in the dialogs object and may be called after the services are gone;
    // the guarded pointer turns null then and the write is skipped.
    QPointer<AppServices> owner(services);
    dialogs->setFolderKeeper([owner](const QString &folder) {
        if (owner)
            owner->settings().set(SettingsKeys::fileDialogFolder, folder);
    });
    // A coroutine started on the spot and left to finish by itself. The pointers are passed as
    // parameters and not captured, because a coroutine keeps copies of its parameters in its own
    // frame, while captures would vanish with the temporary lambda at the end of this statement.
    [](QPointer<AppServices> owner, QPointer<FileDialogs> dialogs) -> QCoro::Task<> {
        // No null check is needed here: a QCoro task runs at once up to its first suspension, so
        // the services passed in are still alive.
        auto reading = owner->settings().get(SettingsKeys::fileDialogFolder);
        const std::optional<QString> folder = co_await reading;
        // Either object may have been destroyed during the wait, so both are checked again. A
        // folder already in use also wins over the stored one: if the user picks a folder while
        // the read is pending, lastFolder() is no longer empty and the older stored value is
        // dropped.
        if (owner && dialogs && folder && dialogs->lastFolder().isEmpty())
            dialogs->setLastFolder(*folder);
    }(owner, dialogs);
}

} // namespace

namespace FeatureContexts {

// Can be called again with other services: each setter is reached on every call with an engine,
// whether services is null or not. A new context needs the same treatment, with its setter outside
// the null check, or it would keep pointers to destroyed services.
void provide(QQmlEngine *engine, AppServices *services)
{
    // Without an engine nothing at all happens, and the file dialogs keep their present folder
    // keeper too.
    if (!engine)
        return;
    EngineContext::obtain<Navigation>(engine)->setNavigator(services ? &services->router() : nullptr);
    EngineContext::obtain<OrganizationContext>(engine)->setSuggestions(services ? &services->categorySuggestions()
                                                                                : nullptr);
    EngineContext::obtain<ViewPreferencesContext>(engine)->setController(
        services ? &services->viewPreferencesController() : nullptr);

    // Filled together here but handed to their contexts further down, after the dialogs are set
    // up.
    LinksContext::Services links;
    CategoriesContext::Services categories;
    if (services) {
        links.links = &services->linkService();
        links.categories = &services->categories();
        links.metadata = &services->metadata();
        links.urlLauncher = &services->urlLauncher();
        links.selections = &services->selections();
        links.faviconFolder = services->faviconCache().folder();

        // The services outlive every use: they are taken back (set to null
        // here) before they are destroyed.
        categories.categories = &services->categoryService();
        categories.categoryStore = &services->categories();
        // A function and not the map itself, because categoryCounts() subscribes on its first
        // call. Asking for the map here would start its query while the contexts are being filled,
        // ahead of the start-up read. The search and usage list structs below defer it in the same
        // way.
        categories.counts = [services] { return &services->categoryCounts(); };
        categories.viewPreferences = &services->viewPreferencesController();
        // AppServices remembers these lists only through weak pointers, so the caller must hold on
        // to the returned shared pointer for as long as it needs the list.
        categories.sortedLinksOf = [services](const QString &id) { return services->sortedLinksOf(id); };
        categories.firstRun = &services->firstRun();
        categories.pendingCapture = &services->pendingCapture();
        categories.selections = &services->selections();
    }
    CaptureContext::Services capture;
    // Filled by position, so the order here has to follow the order of the struct's members. The
    // braced assignments for duplicates, bulk actions, dashboard and favourites depend on the same
    // rule.
    if (services)
        capture = {&services->pendingCapture(), &services->metadata(), &services->linkService(),
                   &services->categoryService()};
    EngineContext::obtain<CaptureContext>(engine)->setServices(capture);
    EngineContext::obtain<SettingsContext>(engine)->setServices(services ? &services->themeMode() : nullptr,
                                                               services ? &services->locale() : nullptr,
                                                               services ? &services->urlLauncher() : nullptr);
    EngineContext::obtain<SettingsContext>(engine)->setDensity(services ? &services->listDensity() : nullptr);
    EngineContext::obtain<SyncContext>(engine)->setController(services ? &services->syncController() : nullptr);
    BackupContext::Services backup;
    if (services) {
        backup.backup = &services->backup();
        backup.bookmarks = &services->bookmarkImport();
        // One dialogs object serves both opening and saving, which is why a folder chosen for one
        // is also where the other starts.
        backup.openDialog = FileDialogs::instance();
        backup.saveDialog = FileDialogs::instance();
        // Returns the reload as a task the caller can await, so it can tell when the restored
        // settings have been taken over.
        backup.afterRestore = [services] { return services->reloadAfterRestore(); };
        // May be null even when services exist, namely for a library without a folder, so the
        // receiver has to check it.
        backup.dailyBackups = services->dailyBackups();
        backup.launcher = &services->urlLauncher();
        backup.bookmarkExport = &services->bookmarkExport();
    }
    EngineContext::obtain<BackupContext>(engine)->setServices(backup);
    // Called with null services as well, since that is what removes the keeper.
    keepDialogFolder(services);
    EngineContext::obtain<LinksContext>(engine)->setServices(links);
    EngineContext::obtain<CategoriesContext>(engine)->setServices(categories);

    SearchContext::Services search;
    if (services) {
        search.query = &services->searchQuery();
        search.recent = &services->recentSearches();
        search.counts = [services] { return &services->categoryCounts(); };
        search.index = &services->searchIndexPreparation();
    }
    EngineContext::obtain<SearchContext>(engine)->setServices(search);
    // The duplicates screen: the live links, the category names, and the
    // bulk trashing, moving and undo.
    DuplicatesContext::Services duplicates;
    if (services)
        duplicates = {&services->links(), &services->categories(), &services->bulkActions(),
                      &services->duplicateMerge()};
    EngineContext::obtain<DuplicatesContext>(engine)->setServices(duplicates);
    // App lock: its state holder, and the window's password prompt handed to
    // the authenticator that asks it.
    EngineContext::obtain<AppLockContext>(engine)->setServices(services ? &services->appLock() : nullptr,
                                                               services ? &services->authenticator() : nullptr);

    // Selections and the actions on them.
    BulkActionsServices bulk;
    if (services)
        bulk = {&services->bulkActions(), &services->selections()};
    EngineContext::obtain<BulkActionsContext>(engine)->setServices(bulk);

    // Trash: the stores it watches, the services that restore and delete for
    // good, and the favicon sweep that follows a deletion for good.
    TrashServices trash;
    if (services) {
        trash.trash = &services->trash();
        trash.categories = &services->categoryService();
        trash.links = &services->linkService();
        trash.categoryStore = &services->categories();
        trash.linkStore = &services->links();
        // Passes on the form of the sweep that never raises and answers 0 on failure, so a
        // deletion for good is not reported as failed because of leftover icons.
        trash.faviconSweep = [services] { return services->sweepFavicons(); };
    }
    EngineContext::obtain<TrashContext>(engine)->setServices(trash);

    // Dashboard: the stores its live lists and counts come from, and the
    // view preferences that order its favourites.
    DashboardServices dashboard;
    if (services)
        dashboard = {&services->links(), &services->categories(), &services->viewPreferencesController()};
    EngineContext::obtain<DashboardContext>(engine)->setServices(dashboard);
    // Favourites: the live favourites and the "favorites" view's choices.
    // Usage lists: the live usage queries and the counts under categories.
    FavoritesServices favorites;
    UsageListScreenServices usageLists;
    if (services) {
        favorites = {&services->links(), &services->viewPreferencesController()};
        usageLists.links = &services->links();
        usageLists.categories = &services->categories();
        usageLists.counts = [services] { return &services->categoryCounts(); };
    }
    EngineContext::obtain<FavoritesContext>(engine)->setServices(favorites);
    EngineContext::obtain<UsageListScreenContext>(engine)->setServices(usageLists);

    // The link check: the live links and categories it covers, the link
    // service for new addresses, the bulk trashing with undo, and its report
    // file beside the library.
    LinkCheckServices linkCheck;
    if (services) {
        linkCheck.links = &services->links();
        linkCheck.categories = &services->categories();
        linkCheck.linkService = &services->linkService();
        linkCheck.bulk = &services->bulkActions();
        // The report path comes from the data directory and the timeout from the environment, not
        // from the services object; both are read afresh on each call that has services.
        linkCheck.resultsFile = QDir(DataDirectory::pathOrEmpty()).filePath(LinkCheckStore::fileName);
        linkCheck.timeout = LinkCheckService::timeoutFromEnvironment();
    }
    EngineContext::obtain<LinkCheckContext>(engine)->setServices(linkCheck);
}

} // namespace FeatureContexts
