#pragma once

#include <QSet>
#include <QString>

// For list models that apply a new list as edits: calls remove(first, last)
// for every run of neighbouring rows whose ids are not in `kept`, from the
// end, so the indexes of the runs still to come stay valid.
template <class IdAt, class Remove>
void removeRunsMissingFrom(int rowCount, IdAt idAt, const QSet<QString> &kept, Remove remove)
{
    for (int i = rowCount - 1; i >= 0;) {
        if (kept.contains(idAt(i))) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && !kept.contains(idAt(first - 1)))
            --first;
        remove(first, i);
        i = first - 1;
    }
}
