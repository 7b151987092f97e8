#pragma once

#include "core/models/observed_list_model.h"
#include "core/sorting/grouping_option.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class FavoritesContext;
class LinkRepository;
class SortedFavorites;
class ViewPreferencesController;

// The favourites screen's rows: every favourite link, sorted and grouped by
// the choices of the "favorites" view, filtered by the typed text. The rows
// have the roles of GroupedLinkRowsModel (kind, label, linkCount, link,
// position, firstRow), so the grouped link list draws them; each change is
// applied as a minimal edit, so the list keeps its place when a favourite is
// added, edited or removed elsewhere.
//
// The filter works on the list in memory: a keystroke never queries the
// store. `allIds` are the ids of all favourites in their sorted order,
// whatever the filter keeps (what "select all" selects).
class FavoriteRowsModel : public ObservedListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY stateChanged)
    Q_PROPERTY(bool grouped READ isGrouped NOTIFY stateChanged)
    // Links shown after the filter, and all favourites before it.
    Q_PROPERTY(int linkCount READ linkCount NOTIFY stateChanged)
    Q_PROPERTY(int totalLinkCount READ totalLinkCount NOTIFY stateChanged)
    Q_PROPERTY(QStringList allIds READ allIds NOTIFY allIdsChanged)
public:
    // For QML: the services come from the engine's favourites context.
    explicit FavoriteRowsModel(QObject *parent = nullptr);
    // For C++: works over the given store and preferences.
    FavoriteRowsModel(LinkRepository &links, ViewPreferencesController &preferences, QObject *parent = nullptr);
    ~FavoriteRowsModel() override;

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    bool isLoading() const;
    bool hasFailed() const;
    bool isGrouped() const { return m_grouping != GroupingOption::none; }
    int linkCount() const { return m_linkCount; }
    int totalLinkCount() const { return m_totalLinkCount; }
    QStringList allIds() const { return m_allIds; }

    // The ids of the link rows in the order they are shown (Shift+click
    // selects the ones between two rows).
    Q_INVOKABLE QStringList linkIds() const;

    void classBegin() override { }
    void componentComplete() override;

signals:
    void queryChanged();
    void stateChanged();
    void allIdsChanged();

private:
    void attach(LinkRepository *links, ViewPreferencesController *preferences);
    void attachFromContext();
    void preferencesChanged();
    void rebuild();

    QPointer<FavoritesContext> m_context;
    std::unique_ptr<SortedFavorites> m_source;
    QPointer<ViewPreferencesController> m_preferences;
    QMetaObject::Connection m_preferencesConnection;
    QString m_query;
    GroupingOption m_grouping = GroupingOption::none;
    int m_linkCount = 0;
    int m_totalLinkCount = 0;
    QStringList m_allIds;
};
