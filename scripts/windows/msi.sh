# Sourced by build-windows.sh: make_msi STAGE VERSION OUT.msi ICON.ico packs the
# program folder into an installer with wixl.
#
# It installs for the current user alone, without administrator rights (the
# package's scope is per user): the program goes to
# %LOCALAPPDATA%\Programs\Ortalis, the Start menu entry to the user's own menu,
# and the .ortalis association into HKEY_CURRENT_USER\Software\Classes. Windows
# lists it under installed apps, from where it uninstalls; the Start menu also
# has an entry that uninstalls it.

# wixl writes the tables in a code page without Cyrillic and drops such texts, so
# the tables carry these placeholders, put right once the code page is set.
declare -A ORTALIS_MSI_TEXTS=(
    [UA_NEWER]="Уже встановлено новішу версію Ortalis."
    [UA_DESCRIPTION]="Планіметрія за координатами"
    [UA_UNINSTALL]="Видалити Ortalis"
    [UA_UNINSTALL_DESCRIPTION]="Видалити Ortalis з комп’ютера"
    [UA_TASK]="Завдання Ortalis"
)

# The same code across versions, so that a newer installer replaces an older one.
ORTALIS_UPGRADE_CODE=ca47cd71-fc05-4df2-ac85-4681b2b9a60a

make_msi() {
    local stage=$1 version=$2 out=$3 icon=$4 work
    work=$(mktemp -d)
    # MSI versions have three parts.
    local msi_version=$version
    while [ "$(echo "$msi_version" | tr -cd . | wc -c)" -lt 2 ]; do msi_version="$msi_version.0"; done
    (cd "$(dirname "$stage")" && find "$(basename "$stage")" -type f | LC_ALL=C sort |
        wixl-heat -p "$(basename "$stage")/" --directory-ref INSTALLDIR --component-group ProgramFiles \
            --var var.SourceDir --win64) >"$work/files.wxs"
    cat >"$work/ortalis.wxs" <<WXS
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="Ortalis $version" Manufacturer="Ortalis developers" Version="$msi_version"
           Language="1058" Codepage="1251" UpgradeCode="$ORTALIS_UPGRADE_CODE">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perUser" Languages="1058" SummaryCodepage="1251"
             Description="Ortalis $version" Comments="Планіметрія за координатами"/>
    <Media Id="1" Cabinet="ortalis.cab" EmbedCab="yes"/>
    <MajorUpgrade DowngradeErrorMessage="UA_NEWER"/>
    <Icon Id="Ortalis.ico" SourceFile="ortalis-msi.ico"/>
    <Property Id="ARPPRODUCTICON" Value="Ortalis.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>

    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="LocalAppDataFolder">
        <Directory Id="UserPrograms" Name="Programs">
          <Directory Id="INSTALLDIR" Name="Ortalis"/>
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder"/>
    </Directory>

    <DirectoryRef Id="ProgramMenuFolder">
      <Component Id="StartMenu" Guid="777884ac-18d7-4546-82a1-2187359b4a84" Win64="yes">
        <Shortcut Id="OrtalisShortcut" Name="Ortalis" Description="UA_DESCRIPTION"
                  Target="[INSTALLDIR]Ortalis.exe" WorkingDirectory="INSTALLDIR" Icon="Ortalis.ico"/>
        <Shortcut Id="UninstallShortcut" Name="UA_UNINSTALL" Description="UA_UNINSTALL_DESCRIPTION"
                  Target="[System64Folder]msiexec.exe" Arguments="/x [ProductCode]"/>
        <RegistryValue Root="HKCU" Key="Software\Ortalis" Name="StartMenu" Type="integer" Value="1" KeyPath="yes"/>
      </Component>
    </DirectoryRef>

    <DirectoryRef Id="INSTALLDIR">
      <Component Id="TaskFiles" Guid="86fbb406-6f5e-4c31-8dfb-f63977177761" Win64="yes">
        <RegistryValue Root="HKCU" Key="Software\Classes\.ortalis" Type="string" Value="Ortalis.Task" KeyPath="yes"/>
        <RegistryValue Root="HKCU" Key="Software\Classes\Ortalis.Task" Type="string" Value="UA_TASK"/>
        <RegistryValue Root="HKCU" Key="Software\Classes\Ortalis.Task\DefaultIcon" Type="string"
                       Value="[INSTALLDIR]Ortalis.exe,0"/>
        <RegistryValue Root="HKCU" Key="Software\Classes\Ortalis.Task\shell\open\command" Type="string"
                       Value="&quot;[INSTALLDIR]Ortalis.exe&quot; &quot;%1&quot;"/>
        <RemoveFolder Id="RemoveInstallDir" On="uninstall"/>
      </Component>
    </DirectoryRef>

    <Feature Id="Ortalis" Level="1">
      <ComponentGroupRef Id="ProgramFiles"/>
      <ComponentRef Id="StartMenu"/>
      <ComponentRef Id="TaskFiles"/>
    </Feature>
  </Product>
</Wix>
WXS
    # wixl takes the files by paths relative to where it runs.
    cp "$icon" "$work/ortalis-msi.ico"
    cp -r "$stage" "$work/"
    (cd "$work" && wixl -a x64 -D SourceDir="$(basename "$stage")" -D Win64=yes \
        -o "$out" ortalis.wxs files.wxs) || { rm -rf "$work"; return 1; }
    ukrainian_texts "$out" "$work/tables" || { rm -rf "$work"; return 1; }
    rm -rf "$work"
}

# ukrainian_texts MSI DIR: the database's code page becomes 1251 (Cyrillic), and
# every table holding a placeholder is imported again with its text.
ukrainian_texts() {
    local msi=$1 dir=$2 key idt
    mkdir -p "$dir"
    (cd "$dir" && msidump "$msi" >/dev/null) || return 1
    printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$dir/_ForceCodepage.idt"
    (cd "$dir" && msibuild "$msi" -i _ForceCodepage.idt) || return 1
    for idt in $(cd "$dir" && grep -l 'UA_[A-Z_]*' -- *.idt); do
        for key in "${!ORTALIS_MSI_TEXTS[@]}"; do
            sed -i "s/\b$key\b/${ORTALIS_MSI_TEXTS[$key]}/g" "$dir/$idt"
        done
        (cd "$dir" && msibuild "$msi" -i "$idt") || return 1
    done
    for idt in "$dir"/*.idt; do
        msiinfo export "$msi" "$(basename "$idt" .idt)" 2>/dev/null | grep -q 'UA_[A-Z]' &&
            { echo "a placeholder is left in $(basename "$idt" .idt)" >&2; return 1; }
    done
    return 0
}
