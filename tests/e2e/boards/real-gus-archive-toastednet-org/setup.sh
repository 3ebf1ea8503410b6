bash "$(dirname "$0")/../../make_area_from_list.sh" "$REALDATA/files_bbs_dialects/files_bbs-gus_archive-toastednet_org.bbs" AREA
