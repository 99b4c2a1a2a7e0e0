#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QIODevice;

// The case-law maxims built into the program: a table of texts by topic
// (1 to 29) and maxim number (1 to 100), read from the maxims file. A topic's
// maxims fill its numbers 1, 2, ... in order.
//
// The file is UTF-8 text, one maxim a line: the topic number, a "|", the
// maxim number, a "|" and the text. Blank lines and lines starting with "#"
// are notes for whoever reviews it.
class MaximStore
{
public:
    static constexpr int topicCount = 29;
    static constexpr int maximsPerTopic = 100;

    // The maxims shipped with the program: data/maxims.txt, compiled into the
    // program's resources (the window initialises them); empty without them.
    static MaximStore builtIn();
    // Reads a maxims file; each line that cannot stand in the table (not three
    // fields, a number out of range, a number given twice, no text) is left
    // out and described in problems.
    static MaximStore read(QIODevice &file, QStringList *problems = nullptr);

    // The name of topic 1 to 29 ("Albo professionale").
    static QString topicName(int topic);

    // The text of a cell; empty when the cell holds no maxim.
    QString text(int topic, int number) const;
    // The cells of a topic that hold a maxim.
    int count(int topic) const;
    // The cells of the whole table that hold a maxim.
    int total() const;

private:
    static int key(int topic, int number) { return topic * 1000 + number; }

    QHash<int, QString> m_texts;
};
