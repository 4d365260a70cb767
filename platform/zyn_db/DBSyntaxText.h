// A model file that is not JSON, told in words: where the parser stopped
// (line and column, both from 1; a column counts characters, not bytes)
// and what it expected there.
#pragma once

#include <cstddef>
#include <string>

// How far a reader has come: whole lines read and the characters read on
// the current line.
struct DBTextPlace {
  size_t nLines = 0;
  size_t nColumn = 0;
};

// Moves the place over n bytes of text.
void DBAdvancePlace(DBTextPlace& place, const char* p, size_t n);

// The place of a byte given as the parser counts it (its last character
// read, from 1): "line 3, column 7".
std::string DBPlaceText(DBTextPlace before);

// Thrown by the reader on a syntax error: the byte where the trouble
// begins, counted from 1, and the words.
struct DBSyntaxError {
  size_t nByte = 0;
  std::string words;
};

// The parser's error in words: "expected ':', found a number"; the message
// without its code when it is not one the parser gives for a syntax error.
// The parser counts the character it read last (nByte) and the text of the
// token it read (lastToken); a whole token found where it does not belong
// is placed at its first character.
DBSyntaxError DBDescribeSyntaxError(size_t nByte, const std::string& lastToken, const std::string& parserMessage);
