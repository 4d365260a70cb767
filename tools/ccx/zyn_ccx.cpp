// zyn-ccx: the solver deck of a model file and the solver's results put
// back into it.
//   zyn-ccx deck MODEL [-o DECK]
//   zyn-ccx results MODEL DAT -o OUT [SOLVER-VERSION]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "CDBDoc.h"
#include "CModelFile.h"
#include "CcxDeck.h"
#include "CcxResults.h"

int main(int argc, char** argv) {
  if (argc >= 3 && !std::strcmp(argv[1], "deck")) {
    CDataBase db;
    CString err;
    if (!CModelFile::Load(argv[2], db, nullptr, err)) {
      std::fprintf(stderr, "zyn-ccx: %s\n", err.GetString());
      return 1;
    }
    CcxDeck deck;
    if (!deck.Build(db, err)) {
      std::fprintf(stderr, "zyn-ccx: %s: %s\n", argv[2], err.GetString());
      return 1;
    }
    const std::string text = deck.Write();
    if (argc == 5 && !std::strcmp(argv[3], "-o")) {
      std::ofstream out(argv[4], std::ios::binary);
      out << text;
      out.close();
      if (!out) {
        std::fprintf(stderr, "zyn-ccx: cannot write %s\n", argv[4]);
        return 1;
      }
    } else {
      std::cout << text;
    }
    return 0;
  }
  if ((argc == 6 || argc == 7) && !std::strcmp(argv[1], "results") && !std::strcmp(argv[4], "-o")) {
    CDataBase db;
    CString err;
    CcxDeck deck;
    if (!CModelFile::Load(argv[2], db, nullptr, err) || !deck.Build(db, err)) {
      std::fprintf(stderr, "zyn-ccx: %s\n", err.GetString());
      return 1;
    }
    std::ifstream in(argv[3]);
    CcxDat dat;
    if (!in) {
      std::fprintf(stderr, "zyn-ccx: cannot read %s\n", argv[3]);
      return 1;
    }
    nlohmann::json entry;
    if (!CcxReadDat(in, dat, err) || !CcxResultsEntry(db, deck, dat, entry, err)) {
      std::fprintf(stderr, "zyn-ccx: %s: %s\n", argv[3], err.GetString());
      return 1;
    }
    // The results name the program that computed them.
    entry["solver"] = {{"name", "CalculiX ccx"}, {"version", argc == 7 ? argv[6] : "unknown"}};
    // The whole file is read back and saved through the document, so that
    // the loader checks the results and the file is in its saved form.
    CDBDoc doc;
    if (!doc.LoadModelFromText(CcxModelWithResults(db, entry), err) || !doc.SaveModel(argv[5], err)) {
      std::fprintf(stderr, "zyn-ccx: %s\n", err.GetString());
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "usage: zyn-ccx deck MODEL [-o DECK]\n       zyn-ccx results MODEL DAT -o OUT [SOLVER-VERSION]\n");
  return 2;
}
