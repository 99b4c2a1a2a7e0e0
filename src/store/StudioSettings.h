#pragma once

#include <QString>
#include <QStringList>

#include <array>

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

// The identity and fund texts in the order the studio file holds them, before
// the three percentages.
inline constexpr std::array<QString StudioSettings::*, 13> studioIdentityFields = {
    &StudioSettings::rag,    &StudioSettings::nom, &StudioSettings::ind, &StudioSettings::cit,
    &StudioSettings::reg,    &StudioSettings::cod, &StudioSettings::piv, &StudioSettings::tel,
    &StudioSettings::numfax, &StudioSettings::em,  &StudioSettings::sit, &StudioSettings::altr,
    &StudioSettings::den};
