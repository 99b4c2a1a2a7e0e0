#pragma once

#include "docout/Document.h"
#include "docout/DocumentBuilder.h"

class DocumentSink;

// Composes documents in memory (see DocumentBuilder for what each operation
// does) and hands each finished one to a sink.
class DocumentComposer : public DocumentBuilder
{
public:
    explicit DocumentComposer(DocumentSink &sink);

    // The document being composed, or the last one finished.
    const Document &document() const { return m_document; }
    QString name() const { return m_name; }

    void start(const QString &name) override;
    void setFont(const QString &name, double size) override;
    void setFontName(const QString &name) override;
    void setFontSize(double size) override;
    void type(const QString &text) override;
    void appendParagraph() override;
    void setParagraphText(const QString &text) override;
    void setParagraphFontSize(double size) override;
    void addTable(int rows, int columns) override;
    void selectTable(int number) override;
    void setCell(int row, int column, const QString &text) override;
    void setTableFontSize(double size) override;
    void applyTableFormat(TableFormat format) override;
    void alignColumn(int column, Alignment alignment) override;
    void alignDocument(Alignment alignment) override;
    void alignParagraph(Alignment alignment) override;
    bool save(const QString &path) override;
    OutputResult finish() override;

private:
    Paragraph &paragraphAt(qsizetype index);
    Table *currentTable();
    qsizetype lastIndex() const { return m_document.blocks().size() - 1; }
    void insertBlock(qsizetype index, const Document::Block &block);
    // Writes text at the end of the paragraph at index in the given font;
    // returns the index of the paragraph the text ends in.
    qsizetype write(qsizetype index, const QString &text, double size);
    qsizetype breakParagraph(qsizetype index, double size);

    DocumentSink &m_sink;
    Document m_document;
    QString m_name;
    QString m_fontName;
    double m_fontSize;
    qsizetype m_appended = -1;
    double m_appendedSize = 0;
    qsizetype m_currentTable = -1;
};
