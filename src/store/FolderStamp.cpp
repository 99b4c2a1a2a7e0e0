#include "store/FolderStamp.h"

#include "store/DataFolder.h"
#include "store/NameList.h"

#include <filesystem>

FolderStamp FolderStamp::of(const DataFolder &folder, const NameList &list)
{
    QStringList names;
    names.reserve(list.count());
    for (int i = 1; i <= list.count(); ++i)
        names.append(list.name(i));
    std::error_code error;
    const auto written =
        std::filesystem::last_write_time(std::filesystem::path(folder.path().toStdString()), error);
    if (error)
        return {std::nullopt, names};
    return {qint64(written.time_since_epoch().count()), names};
}
