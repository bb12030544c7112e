-- @params: @CARIKOD TEXT, @ONAY TEXT
-- The lines of every order ap_Siparis lists for the same customer and state, in the order of the
-- heads and of the lines within each.
SELECT l.siparis_no, l.stok_kodu, l.stok_adi, l.URETICI_KODU, l.miktar, l.net_fiat, l.nettutar, l.kdvnettutar,
       l.KAYIT_ID, s.gonderen_id AS GONDEREN_ID
FROM tb_siparis s
JOIN view_siparis_satirlari l ON l.siparis_no = s.siparis_no
WHERE s.cari_kodu = @CARIKOD
  AND (CASE WHEN @ONAY = 'E' THEN s.onaylanmis = 'E' ELSE s.onaylanmis IN ('H', 'X') END)
ORDER BY s.siparis_no DESC, l.SIRA, l.inckeyno;
