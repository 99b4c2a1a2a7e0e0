#pragma once

#include <QString>
#include <QStringList>

// The content of the studio settings file: the studio's identity, the
// national fund with the three invoice percentages (texts as typed), and the
// two preset lists.
struct StudioSettings
{
    static constexpr int listCapacity = 50;

    QString rag;
    QString nom;
    QString ind;
    QString cit;
    QString reg;
    QString cod;
    QString piv;
    QString tel;
    QString numfax;
    QString em;
    QString sit;
    QString altr;
    QString den;
    QString percassa;
    QString periva;
    QString perrit;
    QStringList fasi;      // preset work phases, at most listCapacity
    QStringList tipispesa; // preset expense types, at most listCapacity

    bool operator==(const StudioSettings &) const = default;
};
