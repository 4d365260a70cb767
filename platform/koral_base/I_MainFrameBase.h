// I_MainFrameBase: what the tables ask of the host's main frame. The host
// (or a test) registers its frame with SetMySelf; GetMySelf is null until
// then. The base keeps the toolbar buttons' checked state.
#pragma once

#include <map>

#include "afxtypes.h"

class I_MainFrameBase {
 public:
  virtual ~I_MainFrameBase();
  static I_MainFrameBase* GetMySelf();
  // Registers the frame (not owned); null unregisters. A frame unregisters
  // itself when it is destroyed.
  static void SetMySelf(I_MainFrameBase* pFrame);

  virtual BOOL IsToolbarButtonChecked(UINT nID) const;
  virtual void SetCheckToolbarButton(UINT nID, BOOL bCheck);

 protected:
  std::map<UINT, BOOL> m_checked;
};
