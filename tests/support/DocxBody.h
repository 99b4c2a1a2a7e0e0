#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The body of a written .docx as the tests look at it, read from its
// word/document.xml in one pass: the paragraphs outside tables and the
// tables. Texts keep tabs as "\t", page breaks as "\f" and other breaks as
// "\v".
struct DocxBody
{
    struct Paragraph
    {
        QString text;
        double size = 0;   // of its first text, in points
        QString alignment; // as given ("both"), or empty
        // Of each run that gives them, in order.
        QStringList fonts;
        QList<double> sizes;
    };
    struct Cell
    {
        QString text;      // its paragraphs joined by "\r"
        QString alignment; // the last alignment given in the cell ("right"), or empty
        int paragraphs = 0;
    };
    struct Table
    {
        QList<QList<Cell>> rows;
        int gridColumns = 0;
        double size = 0; // of its first text, in points

        // The cell texts, row by row.
        QList<QStringList> texts() const;
    };

    QList<Paragraph> paragraphs;
    QList<Table> tables;
    QString error; // the XML reader's, when the part is not well formed

    static DocxBody read(const QByteArray &documentXml);
    static DocxBody ofFile(const QString &docxPath);

    QStringList texts() const;
};
