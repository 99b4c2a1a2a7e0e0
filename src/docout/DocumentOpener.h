#pragma once

class QString;

// Opens a saved document with the desktop's default application for it.
class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;

    // False when the desktop could not open the file.
    virtual bool open(const QString &path) = 0;
};
