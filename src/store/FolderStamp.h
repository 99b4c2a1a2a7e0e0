#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DataFolder;
class NameList;

// What a gathering across the job cards depended on: the data folder as last
// written (every file is written whole by replacing it, which marks the
// folder) and the names of the list walked. A gathering whose stamp is
// unchanged would read the same files and find the same data.
struct FolderStamp
{
    std::optional<qint64> folderWritten; // none when unknown: never the same as another
    QStringList names;

    static FolderStamp of(const DataFolder &folder, const NameList &names);
    bool isSameAs(const FolderStamp &other) const
    {
        return folderWritten && folderWritten == other.folderWritten && names == other.names;
    }
};
