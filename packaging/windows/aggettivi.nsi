; The Windows installer, in Italian: for the current user without
; administrator rights, or for all users; silent with /S (and /AllUsers or
; /CurrentUser) for a school's technician. Built by scripts/windows, which
; defines VERSIONE, ELENCO, RIMOZIONE, DIMENSIONE, USCITA and LICENZA.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define NOME "Aggettivi"
!define CHIAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Aggettivi"
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NOME}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CHIAVE}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CHIAVE}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "${NOME}"
OutFile "${USCITA}"
BrandingText "${NOME} ${VERSIONE}"
RequestExecutionLevel user
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\aggettivi.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENZA}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

VIProductVersion "${VERSIONE}.0.0"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "${NOME}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Esercizi di analisi grammaticale degli aggettivi"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Aggettivi"
  SetOutPath "$INSTDIR"
  !include "${ELENCO}"
  WriteUninstaller "$INSTDIR\Disinstalla Aggettivi.exe"

  SetOutPath "$INSTDIR"
  CreateDirectory "$SMPROGRAMS\${NOME}"
  CreateShortCut "$SMPROGRAMS\${NOME}\Aggettivi.lnk" "$INSTDIR\aggettivi.exe"
  CreateShortCut "$SMPROGRAMS\${NOME}\Scrivi nuove frasi.lnk" "$INSTDIR\aggettivi.exe" "--scrivi"
  CreateShortCut "$SMPROGRAMS\${NOME}\Guida per gli insegnanti.lnk" "$INSTDIR\aggettivi.exe" "--guida"

  ; "Apri con" for text files, without becoming their default program.
  WriteRegStr SHCTX "Software\Classes\Applications\aggettivi.exe" "FriendlyAppName" "${NOME}"
  WriteRegStr SHCTX "Software\Classes\Applications\aggettivi.exe\SupportedTypes" ".txt" ""
  WriteRegStr SHCTX "Software\Classes\Applications\aggettivi.exe\shell\open\command" "" '"$INSTDIR\aggettivi.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\.txt\OpenWithList\aggettivi.exe" "" ""

  WriteRegStr SHCTX "${CHIAVE}" "DisplayName" "${NOME}"
  WriteRegStr SHCTX "${CHIAVE}" "DisplayVersion" "${VERSIONE}"
  WriteRegStr SHCTX "${CHIAVE}" "Publisher" "Aggettivi"
  WriteRegStr SHCTX "${CHIAVE}" "DisplayIcon" "$INSTDIR\aggettivi.exe"
  WriteRegStr SHCTX "${CHIAVE}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CHIAVE}" "UninstallString" '"$INSTDIR\Disinstalla Aggettivi.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CHIAVE}" "QuietUninstallString" '"$INSTDIR\Disinstalla Aggettivi.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CHIAVE}" "NoModify" 1
  WriteRegDWORD SHCTX "${CHIAVE}" "NoRepair" 1
  WriteRegDWORD SHCTX "${CHIAVE}" "EstimatedSize" ${DIMENSIONE}
SectionEnd

; Only what was installed goes: the teachers' sentence files, kept in their
; own folders (or put here by hand), stay.
Section "Uninstall"
  !include "${RIMOZIONE}"
  Delete "$INSTDIR\Disinstalla Aggettivi.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NOME}\Aggettivi.lnk"
  Delete "$SMPROGRAMS\${NOME}\Scrivi nuove frasi.lnk"
  Delete "$SMPROGRAMS\${NOME}\Guida per gli insegnanti.lnk"
  RMDir "$SMPROGRAMS\${NOME}"
  DeleteRegKey SHCTX "Software\Classes\Applications\aggettivi.exe"
  DeleteRegKey SHCTX "Software\Classes\.txt\OpenWithList\aggettivi.exe"
  DeleteRegKey SHCTX "${CHIAVE}"
SectionEnd
