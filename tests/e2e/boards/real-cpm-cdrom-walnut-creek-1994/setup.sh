bash "$(dirname "$0")/../../make_area_from_list.sh" "$REALDATA/files_bbs_dialects/files_bbs-cpm_cdrom-walnut_creek-1994.bbs" AREA
