@echo off
rem Starts Ruvello II in the player's own data folder %APPDATA%\Ruvello. The game keeps its
rem settings (cfg.dat) and hi-score list (hi.dat) in the folder it runs in; this makes the
rem folder and copies in the default of each file that is missing. A file that is there is
rem never touched. Should a copy fail, the game names the missing file when it starts.
setlocal
set "data=%APPDATA%\Ruvello"
if not exist "%data%" mkdir "%data%"
for %%f in (cfg.dat hi.dat) do (
  if not exist "%data%\%%f" copy /b "%~dp0defaults\%%f" "%data%\%%f" >nul
)
rem So that the game's message about a damaged file can say where the default comes from.
set "RUVELLO_DEFAULTS=%~dp0defaults"
start "" /d "%data%" "%~dp0ruvello.exe"
