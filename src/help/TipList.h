#pragma once

#include <QString>
#include <QStringList>

// The tips of the tip window: the lines of the tips file, read once, and
// the number of the tip shown (0 before the first).
class TipList
{
public:
    static QString fileName() { return QStringLiteral("Gestrum-suggerimenti.TXT"); }
    // What the window shows in place of a tip when there is no tips file.
    static QString missingFileText();
    // Where the tips file is looked for: beside the program, then where an
    // installed program keeps its shared files. The first that exists; the
    // first place when there is none.
    static QString locate(const QStringList &programFolders);
    static QString locate();

    // Reads every line of the file as a tip (Windows-1252) and moves to the
    // first; false when there is no such file.
    bool load(const QString &path); // LoadTips

    // The next tip, back to the first past the last.
    void next(); // cmdNextTip_Click
    // The previous tip; nothing on the first or when there are no tips.
    void previous(); // cmdprecedente_Click

    int count() const { return int(m_tips.size()); }
    int current() const { return m_current; }
    // The tip shown; empty when there is none.
    QString text() const;

private:
    QStringList m_tips;
    int m_current = 0;
};
