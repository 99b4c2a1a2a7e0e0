#pragma once

#include "docout/OutputResult.h"
#include "shell/WindowModel.h"
#include "store/Letter.h"

#include <QDate>
#include <QString>

class RegistryModel;
class Workspace;

// The letter book (lettere) of the job card open in the registry: the
// stored letters browsed one at a time on the left, the letter being written
// on the right, storing, deleting, checking and printing them.
class LetterBookModel : public WindowModel
{
    Q_OBJECT

public:
    // The five parts of a letter, top to bottom.
    enum Part
    {
        Date,
        Subject,
        Text,
        Greetings,
        Signature
    };
    static constexpr int slotCount = 100;

    LetterBookModel(Workspace &workspace, RegistryModel &registry);

    static QString part(const Letter &letter, Part part);
    static void setPart(Letter &letter, Part part, const QString &text);

    // After the registry admitted the job card ("modalità"): empties the
    // book, reads the job card's letter file, shows the last letter on the
    // left and proposes the next one on the right, dated today.
    void fill(const QDate &today = QDate::currentDate());
    // cancella: every slot and both letters empty; nothing is written.
    void clear();
    // The book as it is when loaded.
    void reset();

    const LetterTable &letters() const { return m_letters; }
    // The stored letter shown on the left (HScroll1, 1 to 100).
    int shownNumber() const { return m_shown; }
    const Letter &shownLetter() const { return m_letters[m_shown - 1]; }
    void browse(int number); // HScroll1_Change
    // The letter being written and the number it will take.
    const Letter &newLetter() const { return m_new; }
    int newNumber() const { return m_newNumber; }
    void setNewPart(Part part, const QString &text);
    // Replaces the letter being written (a payment reminder).
    void setNewLetter(const Letter &letter);

    QString shownCaption() const; // Frame1
    QString newCaption() const;   // Frame2

    void copy();        // spost: the letter shown becomes the letter being written
    void deleteShown(); // canc1
    // salvalettera: stores the letter being written and opens the book
    // afresh; a refusal or a failed write is told. True when stored.
    bool store();
    void check(); // controlla

    // Print the stored letter shown (stampa1) or the letter being written (stampa2).
    OutputResult printShown();
    OutputResult printNew();

private:
    // Reads the book of a job card and proposes a new letter on it. The names
    // are copies: the book's own are emptied first.
    void load(QString jobCardName, QString subject, const QDate &today);
    QString captionFor(int number) const;
    void updateStepHint();
    OutputResult print(const Letter &letter);

    RegistryModel &m_registry;
    LetterTable m_letters;
    QString m_jobCardName;
    int m_shown = 1;
    Letter m_new;
    int m_newNumber = 0; // 0 until the book is filled
};
