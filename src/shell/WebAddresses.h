#pragma once

#include <QString>

#include <array>

// The web pages the program opens in the browser, all in one place. Each
// serves the purpose of the entry that opens it and is named in that entry's
// explanation.
namespace WebAddresses {

// The pages the program opens; the studio may replace any of them (studio
// settings window, kept in WebAddressFile by the page's key).
// The statistics window's pages:
// Laws and decrees: the official portal of Italian legislation in force.
inline constexpr char lawsAndDecrees[] = "https://www.normattiva.it/";
// A free questions-and-answers site on engineering.
inline constexpr char technicalForum[] = "https://engineering.stackexchange.com/";
// The revenue agency's site, with its assistance and consultation services.
inline constexpr char consultancy[] = "https://www.agenziaentrate.gov.it/";
// A free, open-source parametric modeller for technical drawing and design.
inline constexpr char technicalSoftware[] = "https://www.freecad.org/";
// Public pages where condominium matters are discussed (the templates
// window's "forum" button).
inline constexpr char condominiumForum[] = "https://www.condominioweb.com/";

// A page as the studio settings offer it for change.
struct Page
{
    const char *key;     // in the studio's file of addresses
    const char *caption; // as the user knows it
    const char *address; // the program's own
};

// The statistics window's four first, in the order of its options.
inline constexpr std::array<Page, 5> pages = {{
    {"leggi", "leggi e decreti", lawsAndDecrees},
    {"forum", "forum tecnico", technicalForum},
    {"consulenze", "consulenze", consultancy},
    {"software", "software tecnico", technicalSoftware},
    {"condominio", "forum condominio", condominiumForum},
}};

} // namespace WebAddresses
