#pragma once

#include <QString>

#include <array>

// One job card of the archive: the name it belongs to, "C" for a customer's
// card or "F" for a supplier's, and the job card's ten fields as stored.
struct ArchiveEntry
{
    enum Text
    {
        Name,
        Type,
        Job,
        Assigned, // data incarico
        Mode,
        Delivered, // data consegna
        Fee,
        Folder,
        Shelf,
        Tier,
        Responsible,
        Collaborator,
        TextCount
    };
    std::array<QString, TextCount> texts;

    const QString &operator[](Text text) const { return texts[text]; }
    bool isCustomers() const { return texts[Type] != QLatin1String("F"); }
};
