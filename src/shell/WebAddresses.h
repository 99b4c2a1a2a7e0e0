#pragma once

#include <QString>

// The web pages the program opens in the browser, all in one place.
namespace WebAddresses {

// Public pages where condominium matters are discussed (the templates
// window's "forum" button).
inline QString condominiumForum()
{
    return QStringLiteral("https://www.condominioweb.com/");
}

} // namespace WebAddresses
