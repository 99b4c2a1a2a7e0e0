#pragma once

#include "docout/OutputResult.h"

class Document;
class QString;

// Where finished documents go. The program saves them and opens them for the
// user (DocumentOutput); tests keep them to look at.
class DocumentSink
{
public:
    virtual ~DocumentSink() = default;

    // The name says what the document is, as the printing window gave it.
    virtual OutputResult deliver(const Document &document, const QString &name) = 0;
};
