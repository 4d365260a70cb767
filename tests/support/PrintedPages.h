// Reads a printed table back from its PDF as a user's program would: the
// word boxes of `pdftotext -bbox`, grouped into lines, and the columns found
// from where the known titles start in the header row.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace printed {

struct Word {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::string text;
};
using Line = std::vector<Word>;

struct Page {
  double width = 0, height = 0;
  std::vector<Line> lines;  // top to bottom, each left to right
};

inline std::string Attr(const std::string& tag, const std::string& name) {
  size_t p = tag.find(name + "=\"");
  if (p == std::string::npos) return "";
  p += name.size() + 2;
  return tag.substr(p, tag.find('"', p) - p);
}

inline std::string Unescape(std::string s) {
  const std::pair<const char*, const char*> ents[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : ents)
    for (size_t p; (p = s.find(from)) != std::string::npos;) s.replace(p, std::string(from).size(), to);
  return s;
}

// The pages of a PDF; empty when pdftotext fails.
inline std::vector<Page> ReadPages(const std::string& pdf) {
  std::string html = pdf + ".bbox.html";
  std::string cmd = "pdftotext -bbox '" + pdf + "' '" + html + "' 2>/dev/null";
  std::vector<Page> pages;
  if (std::system(cmd.c_str()) != 0) return pages;
  std::ifstream in(html);
  std::string line;
  std::vector<std::vector<Word>> words;
  while (std::getline(in, line)) {
    size_t p = line.find('<');
    if (p == std::string::npos) continue;
    if (line.compare(p, 6, "<page ") == 0) {
      pages.push_back({std::atof(Attr(line, "width").c_str()), std::atof(Attr(line, "height").c_str()), {}});
      words.emplace_back();
    } else if (line.compare(p, 6, "<word ") == 0 && !words.empty()) {
      Word w{std::atof(Attr(line, "xMin").c_str()), std::atof(Attr(line, "yMin").c_str()),
             std::atof(Attr(line, "xMax").c_str()), std::atof(Attr(line, "yMax").c_str()), ""};
      size_t a = line.find('>', p) + 1, b = line.rfind("</word>");
      w.text = Unescape(line.substr(a, b - a));
      words.back().push_back(w);
    }
  }
  std::remove(html.c_str());
  for (size_t i = 0; i < pages.size(); ++i) {
    std::vector<Word>& ws = words[i];
    std::sort(ws.begin(), ws.end(), [](const Word& a, const Word& b) { return a.y0 < b.y0; });
    for (const Word& w : ws) {
      if (pages[i].lines.empty() || std::fabs(pages[i].lines.back()[0].y0 - w.y0) > 1.0) pages[i].lines.emplace_back();
      pages[i].lines.back().push_back(w);
    }
    for (Line& l : pages[i].lines)
      std::sort(l.begin(), l.end(), [](const Word& a, const Word& b) { return a.x0 < b.x0; });
  }
  return pages;
}

inline std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  std::string w;
  while (ss >> w) out.push_back(w);
  return out;
}

// Where each printed column starts: titles are drawn left-aligned, their
// first line on `header`. Titles may be missing (another page's columns);
// the result maps title index to the left edge of the title's first word.
inline bool FindColumns(const Line& header, const std::vector<std::string>& titles, size_t w, size_t t,
                        std::map<size_t, double>& found) {
  if (w == header.size()) return true;
  if (t == titles.size()) return false;
  std::vector<std::string> tw = Split(titles[t]);
  for (size_t k = tw.size(); k >= 1; --k) {  // words of the title on its first line
    bool match = w + k <= header.size();
    for (size_t j = 0; match && j < k; ++j) match = header[w + j].text == tw[j];
    if (match && FindColumns(header, titles, w + k, t + 1, found)) {
      found[t] = header[w].x0;
      return true;
    }
  }
  return FindColumns(header, titles, w, t + 1, found);  // title t not on this page
}

// One page of a printed table read back.
struct Table {
  std::string heading, footing;               // the page's first and last line
  std::vector<size_t> columns;                // title indexes, left to right
  std::vector<double> lefts;                  // left edges; one more: the page's right margin
  std::map<size_t, std::string> titles;       // title as printed (lines joined by spaces)
  std::vector<std::vector<std::string>> rows; // per row, per printed column
  std::vector<std::string> strays;            // words outside every column or across a border
};

inline std::string Join(const Line& l) {
  std::string s;
  for (const Word& w : l) s += (s.empty() ? "" : " ") + w.text;
  return s;
}

// Reads one page: heading, header lines (until the first line with a text
// in the first column), rows, footing. pad: text inset from the cell border.
inline Table ReadTable(const Page& page, const std::vector<std::string>& titles, double rightEdge, double pad = 2.0) {
  Table t;
  if (page.lines.size() < 3) return t;
  t.heading = Join(page.lines.front());
  t.footing = Join(page.lines.back());
  std::map<size_t, double> found;
  if (!FindColumns(page.lines[1], titles, 0, 0, found)) return t;
  for (const auto& [c, x] : found) {
    t.columns.push_back(c);
    t.lefts.push_back(x - pad);
  }
  t.lefts.push_back(rightEdge);
  const double eps = 0.05;
  auto columnOf = [&](const Word& w) -> int {
    for (size_t i = 0; i + 1 < t.lefts.size(); ++i)
      if (w.x0 >= t.lefts[i] + pad - eps && w.x1 <= t.lefts[i + 1] - pad + eps) return (int)i;
    return -1;
  };
  bool header = true;
  for (size_t li = 1; li + 1 < page.lines.size(); ++li) {
    std::vector<std::string> cells(t.columns.size());
    for (const Word& w : page.lines[li]) {
      int c = columnOf(w);
      if (c < 0) {
        t.strays.push_back(w.text);
        continue;
      }
      cells[(size_t)c] += (cells[(size_t)c].empty() ? "" : " ") + w.text;
    }
    if (li > 1 && !cells.empty() && !cells[0].empty()) header = false;
    if (header) {
      for (size_t i = 0; i < cells.size(); ++i)
        if (!cells[i].empty()) t.titles[t.columns[i]] += (t.titles[t.columns[i]].empty() ? "" : " ") + cells[i];
    } else {
      t.rows.push_back(cells);
    }
  }
  return t;
}

}  // namespace printed
