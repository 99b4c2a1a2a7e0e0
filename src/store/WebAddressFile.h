#pragma once

#include <QMap>
#include <QString>

class DataFolder;

// The studio's own addresses for the web pages the program opens, kept
// beside the studio settings file in "Gestrum-indirizziweb" (the settings
// file keeps its format): one record per page, its key and its address.
// A page the file does not name keeps the program's address.
namespace WebAddressFile {

QString fileName();

// Empty for a missing file; a damaged one gives the records read whole.
QMap<QString, QString> read(const DataFolder &folder);
bool write(const DataFolder &folder, const QMap<QString, QString> &addresses);

} // namespace WebAddressFile
