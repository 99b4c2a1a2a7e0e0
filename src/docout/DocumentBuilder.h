#pragma once

#include "docout/Alignment.h"
#include "docout/OutputResult.h"
#include "docout/TableFormat.h"

#include <QString>

// The operations every printing window composes its document with, in the
// order it uses them: start a new document, set the font and type at the
// insertion point, append paragraphs at the end of the document, add tables
// and fill them, align, and finish by handing the document to the user.
// Rows, columns and table numbers count from 1. A call that names something
// the document does not have (a cell outside the table, a table before any
// was added) does nothing.
class DocumentBuilder
{
public:
    virtual ~DocumentBuilder() = default;

    // Starts a new blank document in the base font (Century Gothic, 12
    // points), replacing the previous one. The name says what the document
    // is ("fattura 3-07 Rezev Uroze") and becomes its file name.
    virtual void start(const QString &name) = 0;

    // The font at the insertion point; text typed later uses it.
    virtual void setFont(const QString &name, double size) = 0;
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double size) = 0;

    // Types text at the insertion point, which is the end of the last
    // paragraph of the document. A carriage return (or a line feed, or both
    // together) ends the paragraph, so a bare one types a blank line; a form
    // feed starts a new page; a tab is a tab and a vertical tab a line break
    // inside the paragraph.
    virtual void type(const QString &text) = 0;

    // Adds a new empty paragraph at the end of the document and makes it the
    // appended paragraph. While it stays the empty last paragraph, a table
    // added at the end goes before it, so text set into it later stands
    // after that table.
    virtual void appendParagraph() = 0;
    // Sets a text into the appended paragraph. Texts set one after another
    // follow one another; carriage returns in them end paragraphs as in
    // typing. The font is the insertion point's, the size the paragraph's
    // own when one was set.
    virtual void setParagraphText(const QString &text) = 0;
    // The font size of the texts set into the appended paragraph from now on.
    virtual void setParagraphFontSize(double size) = 0;

    // Adds a table of rows by columns at the end of the document, its text in
    // the font at the insertion point, and makes it the current table. An
    // empty paragraph always separates two tables.
    virtual void addTable(int rows, int columns) = 0;
    // Makes the document's table number 'number' (in reading order) the
    // current table.
    virtual void selectTable(int number) = 0;
    // The following act on the current table.
    virtual void setCell(int row, int column, const QString &text) = 0;
    virtual void setTableFontSize(double size) = 0;
    // The table's look.
    virtual void applyTableFormat(TableFormat format) = 0;
    virtual void alignColumn(int column, Alignment alignment) = 0;

    // Every paragraph of the document, inside tables too.
    virtual void alignDocument(Alignment alignment) = 0;
    // The paragraph at the insertion point, and those typed after it.
    virtual void alignParagraph(Alignment alignment) = 0;

    // Writes the document as a .docx file at path, replacing a file of that
    // name; false when it cannot be written.
    virtual bool save(const QString &path) = 0;

    // Hands the document to the user: saved under its name in the documents
    // folder and opened with the desktop's word processor. Failures have
    // been told to the user when this returns.
    virtual OutputResult finish() = 0;
};
