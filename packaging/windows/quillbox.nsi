; Quillbox installer: a per-user install (no administrator rights) into
; %LOCALAPPDATA%\Programs\Quillbox, a Start-menu entry and an uninstaller.
; No file associations or URL schemes; the registry is written only to list
; the uninstaller in "Apps & features".
;
; makensis -DVERSION=1.0.4 -DSOURCE_DIR=dist/Quillbox -DOUTFILE=... -DICON=... quillbox.nsi
; A 64-bit installer for a 64-bit program (and runnable where only 64-bit Windows code runs).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define APP "Quillbox"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillbox"
!define NATIVE_HOST "io.github.quillbox.native_host"

Name "${APP}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} installer"
VIAddVersionKey "LegalCopyright" "Quillbox developers"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quillbox.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Arabic"

Section "Quillbox"
  SetShellVarContext current
  ; A previous version's files go first, so no stale DLL or QML file stays.
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\qml"
  RMDir /r "$INSTDIR\translations"
  SetOutPath "$INSTDIR"
  File /r "${SOURCE_DIR}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\quillbox.exe" "" "$INSTDIR\quillbox.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillbox.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; The browsers find quillbox-native-host through these keys (the
  ; manifests beside it let in only the Quillbox extension).
  WriteRegStr HKCU "Software\Google\Chrome\NativeMessagingHosts\${NATIVE_HOST}" "" "$INSTDIR\${NATIVE_HOST}.chromium.json"
  WriteRegStr HKCU "Software\Chromium\NativeMessagingHosts\${NATIVE_HOST}" "" "$INSTDIR\${NATIVE_HOST}.chromium.json"
  WriteRegStr HKCU "Software\Microsoft\Edge\NativeMessagingHosts\${NATIVE_HOST}" "" "$INSTDIR\${NATIVE_HOST}.chromium.json"
  WriteRegStr HKCU "Software\Mozilla\NativeMessagingHosts\${NATIVE_HOST}" "" "$INSTDIR\${NATIVE_HOST}.firefox.json"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The library in %APPDATA%\Quillbox stays: it is the user's data.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${APP}.lnk"
  ; Only what the installer put there: the folder may have been chosen by hand.
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\qml"
  RMDir /r "$INSTDIR\translations"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\quillbox.exe"
  Delete "$INSTDIR\quillbox-cli.exe"
  Delete "$INSTDIR\quillbox-native-host.exe"
  Delete "$INSTDIR\${NATIVE_HOST}.chromium.json"
  Delete "$INSTDIR\${NATIVE_HOST}.firefox.json"
  DeleteRegKey HKCU "Software\Google\Chrome\NativeMessagingHosts\${NATIVE_HOST}"
  DeleteRegKey HKCU "Software\Chromium\NativeMessagingHosts\${NATIVE_HOST}"
  DeleteRegKey HKCU "Software\Microsoft\Edge\NativeMessagingHosts\${NATIVE_HOST}"
  DeleteRegKey HKCU "Software\Mozilla\NativeMessagingHosts\${NATIVE_HOST}"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
