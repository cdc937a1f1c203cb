; The Windows installer. Built by scripts/build-windows.sh, which passes
;   VERSION  the program's version
;   FILES    the folder with install-files.nsh and uninstall-files.nsh (the staged files, listed)
;   ICON     the program's icon
;   OUTFILE  where the installer goes
Target amd64-unicode ; a 64-bit installer for the 64-bit program
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavimo"

Name "Tavimo"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Tavimo"
VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "Tavimo"
VIAddVersionKey "FileDescription" "Tavimo installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Tavimo developers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Tavimo"
!include "${FILES}\install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; The shortcut starts the program in its own folder, where it finds Sound\.
  CreateShortCut "$SMPROGRAMS\Tavimo.lnk" "$INSTDIR\Tavimo.exe" "" "$INSTDIR\Tavimo.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tavimo"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tavimo"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tavimo.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes exactly what the installer put there, so nothing of the player's is touched.
Section "Uninstall"
!include "${FILES}\uninstall-files.nsh"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tavimo.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
