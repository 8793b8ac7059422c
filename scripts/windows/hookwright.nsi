; The setup program of Hookwright for Windows: a per-user install (no
; administrator rights) into %LOCALAPPDATA%\Programs\Hookwright, or a folder
; the user picks; a Start-menu entry, an optional desktop shortcut, the
; entry in Settings > Apps with its uninstaller, and the association of
; .pbm project files. The uninstaller removes what was installed and
; nothing the user made (settings and projects stay).
;
;   makensis -DVERSION=1.08 -DAPPDIR=<the laid-out Hookwright folder> -DOUTFILE=<setup.exe> hookwright.nsi
;
; Silent: hookwright-<version>-setup.exe /S [/DESKTOP] [/D=C:\Folder]
; (/D last, without quotes, as NSIS wants it).

; A 64-bit setup for a 64-bit program (it also runs where 32-bit programs cannot).
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef APPDIR
  !error "APPDIR is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "hookwright-${VERSION}-setup.exe"
!endif

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Hookwright"
!define PROG_ID "Hookwright.Project"

Name "Hookwright ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Hookwright"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ICON "${APPDIR}\..\hookwright.ico"
!define MUI_UNICON "${APPDIR}\..\hookwright.ico"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\hookwright.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

Section "Hookwright" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  ; Every file of the laid-out folder; the uninstaller removes exactly these
  ; (see the list it is given below).
  File /r "${APPDIR}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Hookwright.lnk" "$INSTDIR\hookwright.exe"

  ; Settings > Apps, for this user.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Hookwright"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Hookwright"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\hookwright.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; .pbm files open in Hookwright (double-click opens the project).
  WriteRegStr HKCU "Software\Classes\.pbm" "" "${PROG_ID}"
  WriteRegStr HKCU "Software\Classes\${PROG_ID}" "" "Hookwright project"
  WriteRegStr HKCU "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\hookwright.exe,0"
  WriteRegStr HKCU "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\hookwright.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section /o "Desktop shortcut" SecDesktop
  CreateShortcut "$DESKTOP\Hookwright.lnk" "$INSTDIR\hookwright.exe"
SectionEnd

Function .onInit
  ; "/DESKTOP" on the command line of a silent install adds the shortcut.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  IfErrors +2
  SectionSetFlags ${SecDesktop} ${SF_SELECTED}
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Hookwright.lnk"
  Delete "$DESKTOP\Hookwright.lnk"
  ; The files this setup installed, and the folders they are in when
  ; nothing else is left there.
  !include "${APPDIR}\..\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  ReadRegStr $0 HKCU "Software\Classes\.pbm" ""
  StrCmp $0 "${PROG_ID}" 0 +2
  DeleteRegKey HKCU "Software\Classes\.pbm"
  DeleteRegKey HKCU "Software\Classes\${PROG_ID}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
