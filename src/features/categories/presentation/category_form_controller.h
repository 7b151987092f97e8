#pragma once

#include "features/categories/data/category_repository.h"
#include "features/categories/domain/category.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class CategoryService;

// The state of the category form while it is open: what is being edited
// (a new category, at the top level or under a parent, or an existing one),
// the name, parent, colour and icon chosen so far, and the save. Nothing is
// written before save(); a domain error is shown as a snackbar and the form
// keeps its input.
class CategoryFormController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY argsChanged)
    Q_PROPERTY(QString categoryId READ categoryId NOTIFY argsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    Q_PROPERTY(QString parentId READ parentId WRITE setParentId NOTIFY parentChanged)
    Q_PROPERTY(bool parentNameKnown READ parentNameKnown NOTIFY parentChanged)
    Q_PROPERTY(QString parentName READ parentName NOTIFY parentChanged)
    Q_PROPERTY(QString colorHex READ colorHex WRITE setColorHex NOTIFY colorChanged)
    Q_PROPERTY(int selectedSwatch READ selectedSwatch NOTIFY colorChanged)
    Q_PROPERTY(bool noColor READ noColor NOTIFY colorChanged)
    Q_PROPERTY(QString iconKey READ iconKey WRITE setIconKey NOTIFY iconChanged)
    Q_PROPERTY(QString iconKind READ iconKind NOTIFY iconChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QStringList excludedSubtrees READ excludedSubtrees NOTIFY argsChanged)
public:
    explicit CategoryFormController(QObject *parent = nullptr);

    // The route's navigation extra: {} (new top-level category),
    // { parentId } (new category under it) or { categoryId } (edit it).
    // Anything else counts as {}. Uses the running application's library.
    Q_INVOKABLE void start(const QVariant &args);
    // The same over the given service (tests).
    void start(const QVariant &args, CategoryService &service);

    bool editing() const { return m_editId.has_value(); }
    QString categoryId() const { return m_editId.value_or(QString()); }
    bool loaded() const { return m_loaded; }
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString nameError() const { return m_nameError; }
    QString parentId() const { return m_parentId.value_or(QString()); }
    void setParentId(const QString &id);
    bool parentNameKnown() const { return !m_parentId || m_parentName.has_value(); }
    // The parent's name; empty while unknown or at the top level.
    QString parentName() const { return m_parentName.value_or(QString()); }
    QString colorHex() const { return m_colorHex.value_or(QString()); }
    void setColorHex(const QString &hex);
    // The swatch whose colour the colour text parses to, or -1.
    int selectedSwatch() const;
    bool noColor() const { return !m_colorHex.has_value(); }
    QString iconKey() const { return m_iconKey.value_or(QString()); }
    void setIconKey(const QString &key);
    // "none", "emoji" or "icon".
    QString iconKind() const;
    bool saving() const { return m_saving; }
    // Offered to the parent picker as excluded: the edited category (with
    // its descendants), none when creating.
    QStringList excludedSubtrees() const;

    // The 17 swatch colours in their order.
    Q_INVOKABLE static QVariantList swatchColors();
    Q_INVOKABLE void chooseSwatch(int index);
    Q_INVOKABLE void clearColor() { setColorHex(QString()); }
    // A category picker answer: { topLevel } or { categoryId }; undefined
    // changes nothing.
    Q_INVOKABLE void applyParentPick(const QVariant &pick);
    // An icon picker answer: { iconKey } (null or "" for no icon); undefined
    // changes nothing.
    Q_INVOKABLE void applyIconPick(const QVariant &pick);
    // Validates and writes; emits saved() or shows the error.
    Q_INVOKABLE void save();
    QCoro::Task<bool> saveNow();

signals:
    void argsChanged();
    void loadedChanged();
    void nameChanged();
    void nameErrorChanged();
    void parentChanged();
    void colorChanged();
    void iconChanged();
    void savingChanged();
    // One write of a save went through: "create", "updateDetails" or "move".
    void wrote(const QString &operation);
    // The write succeeded: the form closes.
    void saved();
    // A domain error (its message), already shown as a snackbar.
    void failed(const QString &message);

private:
    void watchEdited();
    void watchParent();
    void setLoaded();
    void setSaving(bool on);
    void setNameError(const QString &text);

    CategoryService *m_service = nullptr;
    std::optional<QString> m_editId;
    bool m_loaded = false;
    QString m_name;
    QString m_nameError;
    std::optional<QString> m_parentId;
    std::optional<QString> m_parentName;
    std::optional<QString> m_colorHex;
    std::optional<QString> m_iconKey;
    bool m_saving = false;
    LiveCategory m_edited;
    LiveCategory m_parent;
    QMetaObject::Connection m_parentConnection;
};
