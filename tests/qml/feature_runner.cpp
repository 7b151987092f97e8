// Qt Quick Test runner for one feature's screens without the application:
// a library in a temporary folder, just the services the feature's screens
// use, handed to the engine through the feature's context. Nothing of
// src/app is created, so a screen that reached for the application host, or
// for a service its context does not hand it, fails here.
//
// Runs the suites of the organization feature (the category suggestions);
// another feature's suite gets its own set-up function below.

#include "core/context/engine_context.h"
#include "core/storage/data_directory.h"
#include "core/theme/theme.h"
#include "features/organization/application/category_suggestion_service.h"
#include "features/organization/presentation/organization_context.h"
#include "support/service_library.h"
#include "test_library.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QtQuickTest>

#include <memory>

namespace {

// The organization feature reads the category and link stores; the category
// and link services only lay out the fixtures.
struct OrganizationFeature {
    ServiceLibrary library{Instant::fromUtc(2025, 3, 1, 8, 0, 0)};
    CategoryService categoryService{*library.lib.db, library.categories, library.links, library.clock(),
                                    library.ids()};
    LinkService linkService{*library.lib.db, library.links, library.categories, library.clock(), library.ids()};
    CategorySuggestionService suggestions{library.categories, library.links};

    void provide(QQmlEngine *engine)
    {
        EngineContext::obtain<OrganizationContext>(engine)->setSuggestions(&suggestions);
    }
};

} // namespace

class FeatureSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        m_theme = std::make_unique<Theme>(nullptr);
        Theme::setInstance(m_theme.get());
        m_theme->setReducedMotion(true);
        m_feature = std::make_unique<OrganizationFeature>();
        DataDirectory::setOverride(m_feature->library.lib.dir.path());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        m_feature->provide(engine);
        OrganizationFeature *feature = m_feature.get();
        m_fixture = std::make_unique<TestLibrary>([feature] {
            return TestLibrary::Services{feature->library.lib.db.get(), &feature->categoryService,
                                         &feature->linkService, &feature->library.links};
        });
        qmlRegisterSingletonInstance("QuillboxTest", 1, 0, "TestLibrary", m_fixture.get());
    }
    void cleanupTestCase()
    {
        m_fixture.reset();
        m_feature.reset();
        Theme::setInstance(nullptr);
        m_theme.reset();
    }

private:
    std::unique_ptr<Theme> m_theme;
    std::unique_ptr<OrganizationFeature> m_feature;
    std::unique_ptr<TestLibrary> m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(quillbox_feature_qml, FeatureSetup)
#include "feature_runner.moc"
