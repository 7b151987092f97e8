#pragma once

#include "features/links/domain/grouped_links.h"
#include "core/models/observed_list_model.h"
#include "features/links/application/sorted_category_links.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <QHash>

#include <memory>

// The rows of a category's link list as the grouped link list draws them:
// group headers (label and count) and link rows with their place in the group.
// The rows are derived here rather than in QML so a category of thousands of
// links opens quickly, and they go through ObservedListModel so one edit
// changes one row and the view keeps its scroll position.
//
// A row holds only a revision of its link's shown fields; the map the
// delegate reads is made when the view asks for that row, from the source's
// links. A category of 80,000 links so costs the view the rows on screen,
// not 80,000 maps made up front and kept.
//
// Roles: kind ("header" or "link"), label, linkCount, link (a map of the
// link's fields), position ("first", "middle", "last", "only"), firstRow.
class GroupedLinkRowsModel : public ObservedListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY stateChanged)
    Q_PROPERTY(bool grouped READ isGrouped NOTIFY stateChanged)
    // Links shown after the filter, and links in the category before it.
    Q_PROPERTY(int linkCount READ linkCount NOTIFY stateChanged)
    Q_PROPERTY(int totalLinkCount READ totalLinkCount NOTIFY stateChanged)
public:
    // For QML: the source comes from the running application once the
    // category id is known.
    explicit GroupedLinkRowsModel(QObject *parent = nullptr);
    // For C++: follows the given sorted links.
    explicit GroupedLinkRowsModel(std::shared_ptr<SortedCategoryLinks> source, QObject *parent = nullptr);
    ~GroupedLinkRowsModel() override;

    QString categoryId() const { return m_categoryId; }
    void setCategoryId(const QString &id);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    bool isLoading() const;
    bool hasFailed() const;
    bool isGrouped() const { return m_grouped; }
    int linkCount() const { return m_linkCount; }
    int totalLinkCount() const { return m_totalLinkCount; }

    // The ids of the link rows in the order they are shown (Shift+click
    // selects the ones between two rows).
    Q_INVOKABLE QStringList linkIds() const;

    QVariant data(const QModelIndex &index, int role) const override;

    void classBegin() override {}
    void componentComplete() override;

    // The rows of a grouped list, as the model holds them.
    static QList<ObservedListModel::Row> buildRows(const GroupedLinks &grouped);
    // The fields a link row reads.
    static QVariantMap linkToMap(const Link &link);
    static QList<QByteArray> roles();

signals:
    void categoryIdChanged();
    void queryChanged();
    void stateChanged();

private:
    void attach(std::shared_ptr<SortedCategoryLinks> source);
    void attachFromApp();
    void rebuild();
    void showRows(const GroupedLinks &grouped);
    // Where the link of this id is in m_shown, or -1.
    qsizetype shownRowOf(const QString &id) const;

    std::shared_ptr<SortedCategoryLinks> m_source;
    QMetaObject::Connection m_sourceConnection;
    QString m_categoryId;
    QString m_query;
    bool m_complete = false;
    bool m_grouped = false;
    int m_linkCount = 0;
    int m_totalLinkCount = 0;
    // The links shown, and where each link's row sits in them (by id, as
    // the rows may be in the middle of a move while the view reads them).
    GroupedLinks m_shown;
    // Made when first needed (an edit, or a read while rows move): opening a
    // large category needs none.
    mutable QHash<QString, qsizetype> m_shownRowOfId;
    mutable bool m_shownRowsIndexed = false;
    // The last revision given to a link row.
    qulonglong m_lastRevision = 0;
};
