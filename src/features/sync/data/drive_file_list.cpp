/*
 * Reads a Drive listing leniently, checking each type before a value is taken, so that one odd
 * entry does not cost the rest of the list.
 */
#include "features/sync/data/drive_file_list.h"

#include <nlohmann/json.hpp>

namespace {
std::optional<QString> textMember(const nlohmann::json &object, const char *name)
{
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}
} // namespace

std::optional<QList<DriveFile>> parseDriveFileList(QByteArrayView body)
{
    // The last argument turns parse exceptions off; broken JSON then comes back as a discarded
    // value, which the next test catches.
    const nlohmann::json doc = nlohmann::json::parse(body.data(), body.data() + body.size(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    QList<DriveFile> files;
    const auto list = doc.find("files");
    if (list == doc.end() || !list->is_array())
        return files; // no files member: nothing found
    for (const auto &entry : *list) {
        if (!entry.is_object())
            continue;
        DriveFile file;
        // An entry without a text id is still listed with that field unset, so callers have to
        // check it before use.
        file.id = textMember(entry, "id");
        file.name = textMember(entry, "name");
        file.modifiedTime = textMember(entry, "modifiedTime");
        if (const auto props = entry.find("appProperties"); props != entry.end() && props->is_object()) {
            for (auto it = props->begin(); it != props->end(); ++it) {
                // Properties are judged one by one: from {"a":"1","b":2} only a is kept.
                if (it.value().is_string())
                    file.appProperties.insert(QString::fromStdString(it.key()),
                                              QString::fromStdString(it.value().get<std::string>()));
            }
        }
        files.append(std::move(file));
    }
    return files;
}
