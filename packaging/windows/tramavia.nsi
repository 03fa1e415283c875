; The Windows installer of Tramavia, made by scripts/package-windows.sh:
;   makensis -DVERSION=1.0 -DFOLDER=<portable folder> -DICON=<tramavia.ico>
;            -DUNINSTALL_LIST=<list.nsh> -DOUTFILE=<setup.exe> tramavia.nsi
;
; It installs for the user alone, without administrator rights, into
; %USERPROFILE%\Tramavia: the program keeps its data beside itself, so its
; folder must be one the user can write. An installation over an earlier one
; replaces the program and keeps every data file, the password store
; (unins000.dll) included; the uninstaller removes the program and keeps them
; too, and says so.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"

Name "Tramavia"
OutFile "${OUTFILE}"
InstallDir "$PROFILE\Tramavia"
InstallDirRegKey HKCU "Software\Tramavia" "InstallDir"
BrandingText "Tramavia ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1040 "ProductName" "Tramavia"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di Tramavia"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "CompanyName" "Tramavia"
VIAddVersionKey /LANG=1040 "LegalCopyright" "Tramavia"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tramavia"
!define UNINSTALLER "Disinstalla Tramavia.exe"
!define DATA_KEPT "I dati di Tramavia sono rimasti nella cartella $INSTDIR: l'anagrafica (Dipendenti.pro), gli archivi dei progetti (<anno>.prg), la password di accesso (unins000.dll) e i file esportati. Per toglierli del tutto si cancella la cartella."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tramavia.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia Tramavia"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Section "Tramavia"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    ; The program replaces an earlier one; the data files are not part of it.
    SetOverwrite on
    File /r /x unins000.dll "${FOLDER}\*"
    ; The first password store only where there is none: an upgrade keeps the
    ; password the users chose.
    SetOverwrite off
    File "${FOLDER}\unins000.dll"
    SetOverwrite on

    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortCut "$SMPROGRAMS\Tramavia.lnk" "$INSTDIR\tramavia.exe" "" "$INSTDIR\tramavia.exe" 0
    CreateShortCut "$DESKTOP\Tramavia.lnk" "$INSTDIR\tramavia.exe" "" "$INSTDIR\tramavia.exe" 0

    WriteRegStr HKCU "Software\Tramavia" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tramavia"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tramavia"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tramavia.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    ; The program's own files, one by one: whatever else the folder holds is
    ; data and stays.
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Tramavia.lnk"
    Delete "$DESKTOP\Tramavia.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Tramavia"
    DetailPrint "${DATA_KEPT}"
    IfFileExists "$INSTDIR\*.*" 0 +2
        MessageBox MB_OK|MB_ICONINFORMATION "${DATA_KEPT}" /SD IDOK
SectionEnd
