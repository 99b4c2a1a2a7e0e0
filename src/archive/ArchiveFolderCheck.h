#pragma once

#include <QString>

#include <functional>

class RegistryModel;
class Workspace;

// The registry's "Controlla" beside the folder field (ccar): after asking,
// when a job card is shown, whether the cards were saved, it finds the
// greatest folder text among the cards of the current year (the first card
// of the archive sorted by folder) and tells it. The registry is brought
// back to the name and job card it showed.
namespace ArchiveFolderCheck {

// The message told for a year and its greatest folder text.
QString message(int year, const QString &folder);

// `busy` is told when the gathering starts and ends.
void run(Workspace &workspace, RegistryModel &registry, const std::function<void(bool)> &busy = {});

} // namespace ArchiveFolderCheck
