#pragma once

class Document;
class QString;

// Writes a document as a .docx file. The file is built whole in memory and
// then written through a temporary file in the target folder that takes the
// target's place only once complete, so a failed write leaves no half file
// and an earlier file of that name untouched.
namespace DocxWriter {

// False when the file cannot be written; never throws.
bool write(const Document &document, const QString &path);

} // namespace DocxWriter
