; SPDX-FileCopyrightText: 2026 The Brambleknot authors
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The Windows installer: installs the game for the current user alone, with
; no administrator rights, into %LOCALAPPDATA%\Brambleknot, with a
; Start-menu entry and an uninstaller in the list of installed programs.
;
; The game keeps its scores in its working folder and reads the music and
; the crash sounds from there. The installation is the player's folder: the
; Start-menu entry starts the game in it, and so does a double click on the
; program there, so that the player has one table however the game is
; started. Uninstalling takes every installed file away and leaves
; "Highscores.dat", and the folder with it.
;
; tools/build-windows passes VERSION, OUTFILE, ICON and FILES, the list of
; files it staged (macros BkInstallFiles and BkRemoveFiles).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user
; The name says "setup", which makes makensis warn of Windows' installer
; detection; a manifest that asks for user rights, as this one does, turns it off.
!pragma warning disable 9000

!include MUI2.nsh
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brambleknot"

Name "Brambleknot"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Brambleknot"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Brambleknot"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Brambleknot Setup"
VIAddVersionKey /LANG=0 "CompanyName" "The Brambleknot authors"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later, music and sounds CC-BY-SA-4.0"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

Section
  SetShellVarContext current
  !insertmacro BkInstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A shortcut starts its program in the output folder of its creation.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Brambleknot.lnk" "$INSTDIR\brambleknot.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Brambleknot"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Brambleknot authors"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brambleknot.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section Uninstall
  SetShellVarContext current
  Delete "$SMPROGRAMS\Brambleknot.lnk"
  !insertmacro BkRemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  ; Holds "Highscores.dat" once a score was saved, and then stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
