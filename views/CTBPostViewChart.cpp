// The result view's chart command: the modal-mass participation chart of
// the document's eigenvalue results.
#include "dialogs/CEmmrGraphDlg.h"
#include "views/CTBPostView.h"

void CTBPostView::OnExportGraph() {
  CEmmrGraphDlg dlg(nullptr);
  dlg.DoModal();
}
