#pragma once

// The public web pages the program sends the user to. Each serves the
// purpose of the entry that opens it and is named in that entry's
// explanation.
namespace WebAddresses {

// Laws and decrees: the official portal of Italian legislation in force.
inline constexpr char lawsAndDecrees[] = "https://www.normattiva.it/";
// A free questions-and-answers site on engineering.
inline constexpr char technicalForum[] = "https://engineering.stackexchange.com/";
// The revenue agency's site, with its assistance and consultation services.
inline constexpr char consultancy[] = "https://www.agenziaentrate.gov.it/";
// A free, open-source parametric modeller for technical drawing and design.
inline constexpr char technicalSoftware[] = "https://www.freecad.org/";

} // namespace WebAddresses
